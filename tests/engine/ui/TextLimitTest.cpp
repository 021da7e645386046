#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"

// What one text may cost: a text from the content document of any length is laid out and
// drawn as what its box (or, for a line that may run past its box, the canvas) can show,
// with an ellipsis where it is cut, and the cut is logged. The layout runs on the fixed
// estimate of the font (no font library is set): a Japanese character is one em wide.
namespace {

struct Lines : UiPainter {
  std::vector<std::string> drawn;
  void DrawPicture(const Picture*, const Rect&, Color, float) override {}
  void DrawTextLine(const std::string& line, const std::string&, int, Vector2, Vector2, Color) override {
    drawn.push_back(line);
  }
};

std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

struct TextLimit : ::testing::Test {
  GameObject canvas{"Canvas"};
  Text* text = nullptr;
  std::vector<std::string> warnings;
  int sink = 0;

  void SetUp() override {
    canvas.AddComponent<CanvasScaler>()->referenceResolution = {750, 1334};
    canvas.AddComponent<Canvas>();
    GameObject* child = canvas.CreateChild("title");
    child->transform().sizeDelta = {520, 100};  // 11 characters of 46 units
    text = child->AddComponent<Text>();
    text->fontSize = 46;
    sink = Log::AddSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) warnings.push_back(line);
    });
  }
  void TearDown() override { Log::RemoveSink(sink); }
  std::vector<std::string> Drawn() {
    Lines painter;
    UiNode node;
    node.object = text->gameObject();
    node.rect = {0, 0, 520, 100};
    text->Draw(painter, node);
    return painter.drawn;
  }
};

TEST_F(TextLimit, ALongLineIsCutWithAnEllipsisWhereTheCanvasEndsAndLogged) {
  struct Case {
    const char* name;
    size_t characters;
    bool wrap;
    std::vector<std::string> lines;
    bool warned;
  } cases[] = {
      {"a title that fits", 8, false, {Repeat("長", 8)}, false},
      // Past its box but inside the canvas: shown whole, as it always was.
      {"a title past its box", 14, false, {Repeat("長", 14)}, false},
      {"a title past the canvas", 40, false, {Repeat("長", 15) + "\u2026"}, true},
      {"half a million characters", 500000, false, {Repeat("長", 15) + "\u2026"}, true},
  };
  for (const Case& c : cases) {
    warnings.clear();
    text->wrap = c.wrap;
    text->text = Repeat("長", c.characters);
    EXPECT_EQ(Drawn(), c.lines) << c.name;
    EXPECT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.name;
    EXPECT_LE(text->Lines().at(0).width, 750) << c.name;
  }
}

TEST_F(TextLimit, AWrappedTextIsLaidOutAsItsBeginningAndTheBoxShowsWhatFits) {
  text->verticalOverflow = Text::VerticalOverflow::Truncate;
  text->lineSpacing = 1;
  text->text = Repeat("長", 500000);
  std::vector<std::string> drawn = Drawn();
  ASSERT_FALSE(drawn.empty());
  size_t bytes = 0;
  for (auto& line : text->Lines()) bytes += line.text.size();
  EXPECT_LE(bytes, Text::MAX_TEXT_BYTES + 3);
  EXPECT_EQ(text->Lines().back().text.substr(text->Lines().back().text.size() - 3), "\u2026");
  // The box holds what fits its height, its last line ending with the ellipsis.
  EXPECT_LT(drawn.size(), 3u);
  EXPECT_EQ(drawn.back(), Repeat("長", 10) + "\u2026");
  EXPECT_EQ(warnings.size(), 1u);

  // Three lines' worth in a two-line box is cut the same way, without a warning: the box is
  // simply too small for it.
  warnings.clear();
  text->gameObject()->transform().sizeDelta = {520, 2 * text->LineHeight()};
  text->text = Repeat("長", 30);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{Repeat("長", 11), Repeat("長", 10) + "\u2026"}));
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
