/*
 * Drives a 200x100 button with simulated pointer events and counted frames to check its press
 * animation and the rules for registering callbacks. SetUp builds the canvas and the button with
 * an Image but no click component; each test adds the one it examines and then runs a frame before
 * touching the button.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/ui/CustomClickEvent.h"
#include "game/ui/KZ_Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

struct CustomClickEventTest : UiFixture {
  GameObject* control = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    Start(750, 1334);
    GameObject* canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    control = canvas->CreateChild("btn");
    control->transform().sizeDelta = {200, 100};
    control->AddComponent<Image>();
  }
  // The middle of the 750x1334 window, where the button sits as no position is set for it.
  Vector2 Centre() { return {375, 667}; }
  float ScaleX() { return control->transform().localScale.x; }
};

TEST_F(CustomClickEventTest, ControlWithoutRegistrationShrinksOnPressAndReturnsOnRelease) {
  control->AddComponent<CustomClickEvent>();
  Frames(1);
  probe->PointerDown(Centre());
  Frames(3);  // 0.05 s into the 0.1 s animation
  EXPECT_LT(ScaleX(), 1);
  EXPECT_GT(ScaleX(), 0.9f);
  // Eight frames since the press are about 0.13 s, past the end of the 0.1 s animation, so the
  // scale has settled.
  Frames(5);
  EXPECT_NEAR(ScaleX(), 0.9f, 1e-5);
  EXPECT_NEAR(control->transform().localScale.y, 0.9f, 1e-5);
  EXPECT_FLOAT_EQ(control->transform().localScale.z, 1);
  probe->PointerUp(Centre());
  Frames(8);
  EXPECT_NEAR(ScaleX(), 1, 1e-5);
}

TEST_F(CustomClickEventTest, ActionsRunByKindAndASecondRegistrationIsRefused) {
  auto* c = control->AddComponent<CustomClickEvent>();
  std::vector<std::string> order;
  using T = CustomClickEvent::CallbackType;
  using A = CustomClickEvent::Animation;
  EXPECT_TRUE(c->RegisterCallback(T::PointerClick, [&] { order.push_back("click"); }, A::Default));
  EXPECT_TRUE(c->RegisterCallback(T::PointerDown, [&] { order.push_back("down"); }, A::None));
  // Empties the log so that the single line expected below can only come from the refused
  // registration.
  logs.clear();
  EXPECT_FALSE(c->RegisterCallback(T::PointerClick, [&] { order.push_back("second"); }, A::Default));
  EXPECT_EQ(logs.size(), 1u);
  Frames(1);
  probe->TapObject("Canvas/btn");
  Frames(10);
  // The order follows the pointer events, not the registrations: click was registered first but
  // runs last. "second" is absent, so the refused action did not replace the first.
  EXPECT_EQ(order, (std::vector<std::string>{"down", "click"}));
  EXPECT_FLOAT_EQ(ScaleX(), 1) << "down registered with None: no shrink; up falls back to Original";
  c->DeleteCallback();
  // The same kind is accepted again, so DeleteCallback has to free the kind as well as drop the
  // action.
  EXPECT_TRUE(c->RegisterCallback(T::PointerClick, [&] { order.push_back("after delete"); }, A::Default));
  probe->TapObject("Canvas/btn");
  Frames(1);
  EXPECT_EQ(order.back(), "after delete");
}

TEST_F(CustomClickEventTest, KzButtonHasOnlyThePressAnimationAndRefusesRegistrations) {
  auto* b = control->AddComponent<KZ_Button>();
  Frames(1);
  logs.clear();
  // Refused although nothing was registered before, unlike CustomClickEvent, which refuses only a
  // repeated kind.
  EXPECT_FALSE(b->RegisterCallback(CustomClickEvent::CallbackType::PointerClick, [] {},
                                   CustomClickEvent::Animation::Default));
  EXPECT_EQ(logs.size(), 1u);
  probe->PointerDown(Centre());
  Frames(8);
  EXPECT_NEAR(ScaleX(), 0.9f, 1e-5);
  probe->PointerUp(Centre());
  Frames(8);
  EXPECT_NEAR(ScaleX(), 1, 1e-5);
}

}  // namespace
