/*
 * Builds a small canvas by hand, runs UiCheck over it and compares the findings as "kind path"
 * strings. One test lays out three faults, expects exactly those, then mends each and expects
 * none.
 */
#include <string>
#include <vector>

#include "engine/automation/UiCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

// The check on a small screen with one fault of each kind, and the same screen mended.
namespace {

struct UiCheckFixture : UiFixture {
  GameObject* canvas = nullptr;
  // Has to run before Element or Label, which hang their objects under the canvas made here.
  void Build() {
    Start(450, 800);
    canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
  }
  // An element with its top-left corner at (x, y), reference coordinates (y down).
  GameObject* Element(const std::string& name, float x, float y, float w, float h) {
    GameObject* go = canvas->CreateChild(name);
    RectTransform& t = go->transform();
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0, 1};
    t.anchoredPosition = {x, -y};
    t.sizeDelta = {w, h};
    return go;
  }
  // Wrapping is off, so text too long for its box runs out of the side instead of taking another
  // line.
  Text* Label(const std::string& name, float x, float y, float w, float h, const std::string& s) {
    auto* t = Element(name, x, y, w, h)->AddComponent<Text>();
    t->text = s;
    t->fontSize = 40;
    t->wrap = false;
    return t;
  }
  std::vector<std::string> Kinds() {
    // Runs a frame first, so that the check sees the elements as last built or moved.
    Frames(1);
    std::vector<std::string> out;
    for (const auto& f : UiCheck(*ui->input()).Run()) out.push_back(f.kind + " " + f.path);
    return out;
  }
};

TEST_F(UiCheckFixture, FindsTextOutOfItsBoxTextOverTextAndACoveredControlThenNothingOnceMended) {
  Build();
  Text* wide = Label("wide", 20, 20, 100, 60, "はみだす文字");  // six characters of 40 in 100
  Label("first", 20, 200, 300, 60, "一行目");
  // Its box spans 60 to 360 across and 220 to 280 down, crossing the first label's 20 to 320 and
  // 200 to 260.
  Text* second = Label("second", 60, 220, 300, 60, "二行目");
  GameObject* button = Element("button", 100, 500, 200, 100);
  button->AddComponent<Image>();
  button->AddComponent<Button>();
  GameObject* blocker = Element("blocker", 150, 520, 100, 60);
  blocker->AddComponent<Image>()->color = {0, 0, 0, 0};  // unseen, and it takes the tap

  // The order counts too, and the overlapping pair gives one finding, under the first label.
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"text-overflow Canvas/wide", "text-overlap Canvas/first",
                                               "control-covered Canvas/button"}));

  // 260 holds the 6 x 40 = 240 of text; the second label moves to 300, below the first one's
  // bottom edge at 260.
  wide->transform().sizeDelta = {260, 60};
  second->transform().anchoredPosition = {60, -300};
  blocker->GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(Kinds().empty());
}

}  // namespace
