#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Records the pointer events one object receives.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerEnterHandler,
                  IPointerExitHandler {
  std::vector<std::string>* log;
  std::string tag;
  Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
  void OnPointerDown(PointerEventData&) override { log->push_back(tag + ":down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(tag + ":up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(tag + ":click"); }
  void OnPointerEnter(PointerEventData&) override { log->push_back(tag + ":enter"); }
  void OnPointerExit(PointerEventData&) override { log->push_back(tag + ":exit"); }
};

struct PointerTest : UiFixture {
  GameObject* canvas = nullptr;
  std::vector<std::string> events;

  void Build(int w, int h) {
    Start(w, h);
    canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
  }
  // An element with its top-left corner at (x, y) in reference coordinates (y down).
  GameObject* Element(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    GameObject* go = parent->CreateChild(name);
    RectTransform& t = go->transform();
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0, 1};
    Vector2 parentTopLeft{0, 0};
    if (parent != canvas) {
      UiProbe::ObjectInfo pi = probe->Find(parent->Path());
      parentTopLeft = {pi.reference.x, pi.reference.y};
    }
    t.anchoredPosition = {x - parentTopLeft.x, -(y - parentTopLeft.y)};
    t.sizeDelta = {w, h};
    go->AddComponent<Image>();
    return go;
  }
  Recorder* Record(GameObject* go, const std::string& tag) { return go->AddComponent<Recorder>(&events, tag); }
  void Tap(Vector2 p) {
    probe->PointerDown(p);
    Frames(1);
    probe->PointerUp(p);
    Frames(1);
  }
};

TEST_F(PointerTest, PanelDrawnOverAButtonBlocksIt) {
  Build(450, 800);
  GameObject* button = Element(canvas, "button", 100, 100, 200, 100);
  Record(button, "button");
  GameObject* panel = Element(canvas, "panel", 0, 0, 750, 1334);
  panel->GetComponent<Image>()->color = {0, 0, 0, 0};  // invisible, still takes the tap
  Tap({200, 150});
  EXPECT_TRUE(events.empty());
  panel->GetComponent<Image>()->raycastTarget = false;
  Tap({200, 150});
  std::vector<std::string> want = {"button:enter", "button:down", "button:up", "button:click"};
  EXPECT_EQ(events, want);
}

TEST_F(PointerTest, PressOnOneControlAndReleaseOnAnotherIsNoClick) {
  Build(750, 1334);
  Record(Element(canvas, "a", 0, 0, 100, 100), "a");
  Record(Element(canvas, "b", 200, 0, 100, 100), "b");
  probe->PointerDown({50, 50});
  Frames(1);
  probe->PointerMove({250, 50});
  probe->PointerUp({250, 50});
  Frames(1);
  // Up goes to the pressed control wherever the release happens; no click anywhere.
  std::vector<std::string> want = {"a:enter", "a:down", "a:exit", "b:enter", "a:up"};
  EXPECT_EQ(events, want);
}

TEST_F(PointerTest, DownGoesToTheNearestAncestorWithAHandlerAndDisabledImagesAreNotHit) {
  Build(750, 1334);
  GameObject* button = Element(canvas, "button", 100, 100, 300, 200);
  Record(button, "button");
  GameObject* label = Element(button, "label", 120, 120, 100, 50);
  Tap({150, 140});  // on the label: handled by the button
  EXPECT_EQ(events, (std::vector<std::string>{"button:enter", "button:down", "button:up", "button:click"}));
  events.clear();
  button->GetComponent<Image>()->SetEnabled(false);
  Tap({300, 250});  // on the button's own area: its image is disabled, so nothing is hit
  EXPECT_EQ(events, (std::vector<std::string>{"button:exit"}));
  events.clear();
  Tap({150, 140});  // the label still works and still reaches the button
  EXPECT_EQ(events, (std::vector<std::string>{"button:enter", "button:down", "button:up", "button:click"}));
  (void)label;
}

TEST_F(PointerTest, DragOfTenPixelsInAScrollViewCancelsTheClickOfAnItem) {
  Build(750, 1334);
  GameObject* view = Element(canvas, "ScrollView", 0, 0, 750, 600);
  GameObject* viewport = Element(view, "Viewport", 0, 0, 750, 600);
  viewport->AddComponent<RectMask2D>();
  GameObject* content = Element(viewport, "Content", 0, 0, 750, 1200);
  content->GetComponent<Image>()->raycastTarget = false;
  GameObject* item = Element(content, "item", 0, 100, 750, 100);
  Record(item, "item");
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = &content->transform();
  scroll->viewport = &viewport->transform();

  float px = 750.0f / 750;  // window pixels per reference unit here
  probe->PointerDown({300, 150});
  Frames(1);
  probe->PointerMove({300, 150 - 9.9f / px});  // under the threshold: still a tap
  probe->PointerUp({300, 150 - 9.9f / px});
  Frames(1);
  EXPECT_EQ(events.back(), "item:click");
  events.clear();
  probe->PointerDown({300, 150});
  Frames(1);
  probe->PointerMove({300, 150 - 10 / px});  // drags up by 10: the list takes over
  probe->PointerUp({300, 150 - 10 / px});
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"item:down", "item:up"}));
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(PointerTest, ScrollPositionOneIsTheTopAndContentThatFitsDoesNotMove) {
  Build(750, 1334);
  GameObject* view = Element(canvas, "ScrollView", 0, 0, 750, 600);
  GameObject* content = Element(view, "Content", 0, 0, 750, 1200);
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = &content->transform();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(probe->Find("Canvas/ScrollView/Content").reference.y, -600);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(probe->Find("Canvas/ScrollView/Content").reference.y, 0);
  content->transform().sizeDelta = {750, 300};
  Vector2 before = content->transform().anchoredPosition;
  scroll->ScrollBy({0, 200});
  EXPECT_EQ(content->transform().anchoredPosition, before);
}

// The same reference point must land on the same element at every window size,
// including a letterboxed one; the conversion into a rectangle's local space agrees.
TEST_F(PointerTest, TapsLandWherePointedAtEveryWindowSize) {
  struct Case {
    int w, h;
  };
  for (Case c : {Case{450, 800}, Case{750, 1334}, Case{600, 800}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    events.clear();
    Build(c.w, c.h);
    GameObject* target = Element(canvas, "target", 500, 1200, 40, 40);
    Record(target, "t");
    Element(canvas, "neighbour", 541, 1200, 40, 40);
    Frames(1);
    // Just inside the target's right edge, and just outside it on the neighbour.
    EXPECT_TRUE(probe->TapObject("Canvas/target"));
    Frames(2);
    Tap({539, 1220});
    Tap({542, 1220});
    EXPECT_EQ(std::count(events.begin(), events.end(), "t:click"), 2);

    // Screen point of the target's centre, converted back into its local space.
    UiProbe::ObjectInfo info = probe->Find("Canvas/target");
    Vector2 screen = ui->input()->ReferenceToScreen({520, 1220});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(target->transform(), screen, nullptr, local));
    EXPECT_NEAR(local.x, 20, 0.01);  // pivot at the top-left corner, y up
    EXPECT_NEAR(local.y, -20, 0.01);
    // Window pixels of the element agree with the letterbox scale.
    float s = CanvasScaler::LetterboxScale({float(c.w), float(c.h)}, {750, 1334});
    EXPECT_NEAR(info.windowPixels.width, 40 * s, 0.01);
    EXPECT_NEAR(info.windowPixels.x, (c.w - 750 * s) / 2 + 500 * s, 0.01);
    // A point outside the rectangle still converts (the rectangle's plane).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(target->transform(),
                                                                         ui->input()->ReferenceToScreen({0, 0}), nullptr, local));
    EXPECT_NEAR(local.x, -500, 0.05);
    EXPECT_NEAR(local.y, 1200, 0.05);
    ui.reset();
    scene.reset();
  }
}

TEST_F(PointerTest, ScaleFactorFollowsTheMatchFormula) {
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactor({375, 667}, {750, 1334}, 0.3f), 0.5f);
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactor({1500, 1334}, {750, 1334}, 0), 2);
  EXPECT_FLOAT_EQ(CanvasScaler::ScaleFactor({1500, 1334}, {750, 1334}, 1), 1);
  EXPECT_NEAR(CanvasScaler::ScaleFactor({1500, 1334}, {750, 1334}, 0.5f), std::sqrt(2.0f), 1e-5);
  EXPECT_FLOAT_EQ(CanvasScaler::LetterboxScale({600, 800}, {750, 1334}), 800.0f / 1334);
  EXPECT_FLOAT_EQ(CanvasScaler::LetterboxScale({450, 1000}, {750, 1334}), 450.0f / 750);
}

TEST_F(PointerTest, NonInteractableButtonOrCanvasGroupRunsNoClick) {
  Build(750, 1334);
  GameObject* go = Element(canvas, "b", 0, 0, 100, 100);
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  canvas->AddComponent<CanvasGroup>()->interactable = false;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST_F(PointerTest, SdlMouseAndFingerEventsInWindowPixelsHitTheElementUnderThem) {
  Build(600, 800);  // letterboxed: the canvas starts about 75 pixels from the left
  // The element reaches past the canvas's left edge into the bar, where nothing is drawn.
  Record(Element(canvas, "b", -100, 0, 200, 100), "b");
  float s = 800.0f / 1334, left = (600 - 750 * s) / 2;
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(left + 50 * s);
  e.button.y = static_cast<int>(50 * s);  // SDL counts y from the top
  ui->HandleSdlEvent(e);
  e.type = SDL_MOUSEBUTTONUP;
  ui->HandleSdlEvent(e);
  Frames(1);
  EXPECT_EQ(events.back(), "b:click");
  events.clear();
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.x = (left + 50 * s) / 600;
  f.tfinger.y = (50 * s) / 800;
  ui->HandleSdlEvent(f);
  f.type = SDL_FINGERUP;
  ui->HandleSdlEvent(f);
  Frames(1);
  EXPECT_EQ(events.back(), "b:click");
  events.clear();
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.x = static_cast<int>(left - 10);  // on the bar, outside the canvas
  ui->HandleSdlEvent(e);
  e.type = SDL_MOUSEBUTTONUP;
  ui->HandleSdlEvent(e);
  Frames(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "b:click"), 0);
}

TEST(UiSystemWindow, OpensAWindowWithTheDummyDriverAndScreenshotsIt) {
  Scene scene;
  UiSystem::Options o;  // 450x800 window
  UiSystem ui(o);
  ui.Attach(scene);
  EXPECT_EQ(ui.width(), 450);
  EXPECT_EQ(ui.height(), 800);
  ui.Render(true);
  EXPECT_TRUE(ui.Screenshot(std::string(ZK_BINARY_DIR) + "/ui_window.png"));
}

// The software renderer draws into the window's own surface (so the UI renderer can draw into
// its pixels too), and takes the window's new surface when the size changes: through the resize
// event, or at the next present when the event has not been seen yet.
TEST(UiSystemWindow, DrawsIntoTheWindowsSurfaceAndTakesTheNewOneAfterAResize) {
  auto target = RenderTarget::Window("t", 200, 300, true);
  if (target->offscreen()) GTEST_SKIP() << "no window on this video driver";
  ASSERT_NE(target->surface(), nullptr);
  EXPECT_EQ(target->surface(), SDL_GetWindowSurface(target->window()));
  auto redFrame = [&] {
    SDL_SetRenderDrawColor(target->renderer(), 255, 0, 0, 255);
    SDL_RenderClear(target->renderer());
    target->Present();
  };
  struct Step {
    int width, height;
    bool eventSeen;
  } steps[] = {{320, 240, true}, {260, 200, false}};
  for (const Step& step : steps) {
    int generation = target->generation();
    SDL_SetWindowSize(target->window(), step.width, step.height);
    if (step.eventSeen) target->Resize(step.width, step.height);
    else redFrame();  // shown nowhere: the surface it went to is no longer the window's
    EXPECT_GT(target->generation(), generation) << step.width;
    ASSERT_NE(target->surface(), nullptr);
    EXPECT_EQ(target->surface()->w, step.width);
    EXPECT_EQ(target->surface()->h, step.height);
    redFrame();
    SDL_Surface* shown = target->ReadPixels();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->w, step.width);
    EXPECT_EQ(static_cast<Uint32*>(shown->pixels)[10 * shown->pitch / 4 + 10], 0xFFFF0000u);
    SDL_FreeSurface(shown);
  }
}

// Without a display SDL settles on a driver that shows nothing; unless that driver was asked for
// by name, the game must not believe it has a window.
TEST(UiSystemWindow, AnInvisibleDriverNobodyAskedForGivesNoWindow) {
  const char* env = std::getenv("SDL_VIDEODRIVER");
  std::string saved = env ? env : "";
  unsetenv("SDL_VIDEODRIVER");
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // what SDL falls back to, not a choice of the user
  auto target = RenderTarget::Window("t", 200, 300, false);
  EXPECT_TRUE(target->offscreen());
  target.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!saved.empty()) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  // Asked for by name, the same driver serves (the tests run on it).
  target = RenderTarget::Window("t", 200, 300, false);
  EXPECT_EQ(target->offscreen(), saved.empty());
}

}  // namespace

// An ad view takes no press that starts in its first half second on screen, however it
// came there; the control below it gets nothing either (the press was meant for it, but
// the view now covers it).
TEST_F(PointerTest, AGuardedViewRefusesPressesInItsFirstHalfSecondOnScreen) {
  enum class Arrival { Activated, FadedIn, MovedUnderThePointer };
  struct Case {
    const char* name;
    Arrival arrival;
    int framesBeforePress;
    bool clicked;
  } cases[] = {
      {"activated, pressed at once", Arrival::Activated, 1, false},
      {"activated, pressed at 0.45 s", Arrival::Activated, 27, false},
      {"activated, pressed at 0.5 s", Arrival::Activated, 31, true},
      {"faded in, pressed at 0.2 s", Arrival::FadedIn, 12, false},
      {"faded in, pressed at 0.6 s", Arrival::FadedIn, 36, true},
      {"moved under the pointer, pressed at 0.1 s", Arrival::MovedUnderThePointer, 6, false},
      {"moved under the pointer, pressed at 0.6 s", Arrival::MovedUnderThePointer, 36, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    Build(750, 1334);
    Record(Element(canvas, "game_button", 100, 100, 300, 200), "game");
    GameObject* view = Element(canvas, "ad", 100, 100, 300, 200);
    view->AddComponent<PressGuard>();
    auto* group = view->AddComponent<CanvasGroup>();
    Record(Element(view, "body", 100, 100, 300, 200), "ad");
    if (c.arrival == Arrival::Activated) view->SetActive(false);
    if (c.arrival == Arrival::FadedIn) group->alpha = 0;
    if (c.arrival == Arrival::MovedUnderThePointer) view->transform().anchoredPosition.x += 400;
    Frames(120);  // the view has stood where it was, as it was, for two seconds
    if (c.arrival == Arrival::Activated) view->SetActive(true);
    if (c.arrival == Arrival::FadedIn) group->alpha = 1;
    if (c.arrival == Arrival::MovedUnderThePointer) view->transform().anchoredPosition.x -= 400;
    Frames(c.framesBeforePress);
    Tap({200, 150});
    bool clicked = std::find(events.begin(), events.end(), "ad:click") != events.end();
    EXPECT_EQ(clicked, c.clicked);
    EXPECT_EQ(std::count(events.begin(), events.end(), "game:click"), 0) << "the view covers the game's control";
    EXPECT_EQ(std::count(events.begin(), events.end(), "ad:down"), c.clicked ? 1 : 0);
  }
}
