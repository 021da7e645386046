#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RuledLines.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWalk.h"
#include "tests/engine/ui/UiFixture.h"

// Ruled paper keeps to its text: no rule runs through the glyphs of a row, and rows and rules
// share one pitch, whatever the alignment, the line spacing or the scale of the paper.
namespace {

// Records what the elements ask to draw: the rules' heights and the rows' tops.
struct Recorder : UiPainter {
  std::vector<float> rules;
  std::vector<float> rowTops;
  void DrawPicture(const Picture*, const Rect& r, Color, float) override { rules.push_back(r.y + r.height / 2); }
  void DrawTextLine(const std::string&, const std::string&, int, Vector2 topLeft, Vector2, Color) override {
    rowTops.push_back(topLeft.y);
  }
};

struct RuledLinesTest : UiFixture {};

TEST_F(RuledLinesTest, NoRuleCrossesTheGlyphsOfARowAndRulesKeepTheRowPitch) {
  struct Case {
    TextAnchor alignment;
    float lineSpacing;
    float scale;
  } cases[] = {{TextAnchor::UpperLeft, 1.35f, 1},
               {TextAnchor::MiddleCenter, 1.3f, 1},
               {TextAnchor::MiddleCenter, 1.3f, 0.8f},
               {TextAnchor::LowerLeft, 1.5f, 1.25f}};
  for (const Case& c : cases) {
    Start(750, 1334);
    GameObject* canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* paper = canvas->CreateChild("paper");
    paper->transform().sizeDelta = {600, 500};
    paper->transform().localScale = {c.scale, c.scale, 1};
    GameObject* rulesObject = paper->CreateChild("rules");
    rulesObject->transform().anchorMin = {0, 0};
    rulesObject->transform().anchorMax = {1, 1};
    GameObject* textObject = paper->CreateChild("text");
    textObject->transform().sizeDelta = {500, 300};
    auto* text = textObject->AddComponent<Text>();
    text->text = "一行目の文\n二行目の文\n三行目の文";
    text->fontSize = 32;
    text->lineSpacing = c.lineSpacing;
    text->alignment = c.alignment;
    auto* rules = rulesObject->AddComponent<RuledLines>();
    rules->text = text;
    Frames(1);

    Recorder rec;
    UiNode node;
    ASSERT_TRUE(UiWalk::NodeOf(rulesObject, node));
    rules->Draw(rec, node);
    ASSERT_TRUE(UiWalk::NodeOf(textObject, node));
    text->Draw(rec, node);
    ASSERT_EQ(rec.rowTops.size(), 3u);
    ASSERT_GE(rec.rules.size(), 4u);
    float pitch = text->LineHeight() * c.scale;
    for (size_t i = 1; i < rec.rules.size(); ++i)
      EXPECT_NEAR(rec.rules[i - 1] - rec.rules[i], pitch, 0.01f) << "rules " << i;
    for (float top : rec.rowTops) {
      // The glyphs of a row: from a tenth of an em to a whole em below its top.
      float inkTop = top - 0.1f * text->fontSize * c.scale, inkBottom = top - 1.0f * text->fontSize * c.scale;
      for (float y : rec.rules) EXPECT_FALSE(y < inkTop && y > inkBottom) << "a rule at " << y << " crosses the row at " << top;
      // and it sits between two neighbouring rules
      float above = 1e9f, below = -1e9f;
      for (float y : rec.rules) {
        if (y >= inkTop) above = std::min(above, y);
        if (y <= inkBottom) below = std::max(below, y);
      }
      EXPECT_NEAR(above - below, pitch, 0.01f) << "the row at " << top;
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
