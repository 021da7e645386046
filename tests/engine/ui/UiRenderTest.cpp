/*
 * Loads a test scene into an offscreen UI and checks what is drawn, when it is redrawn, and what
 * the automation probe reports about it. Load starts the fixture at a window size, reads the scene
 * and runs one frame; a test that then changes something renders again before it reads pixels. At
 * 750x1334 one canvas unit is one window pixel, so positions there are plain numbers, while other
 * sizes need the scale and the bar width worked out first.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

struct UiRenderTest : UiFixture {
  void Load(int w, int h) {
    Start(w, h);
    // ASSERT_TRUE may only be used in a function returning void, so Load can't return a result.
    ASSERT_TRUE(SceneLoader::Load(*scene, "scene/test/ui_test")) << SceneLoader::LastError();
    Frames(1);
  }
  // Counts pixels in a window rectangle for which `pred` holds.
  template <class P>
  int Count(int x0, int y0, int x1, int y1, P pred) {
    // Reads the target once for the whole rectangle, where calling Pixel would read it again for
    // each point. The right and lower bounds are exclusive.
    SDL_Surface* s = ui->target().ReadPixels();
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        // The pitch counts bytes, so the row offset is added to a byte pointer before the cast to
        // 32-bit pixels. The mask drops the top byte, leaving 0xRRGGBB for the predicate.
        Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
        if (pred(v)) ++n;
      }
    SDL_FreeSurface(s);
    return n;
  }
};

TEST_F(UiRenderTest, TestScreenDrawsPictureTextScrolledListAndHalfTransparentPanel) {
  Load(750, 1334);
  auto* scroll = scene->root().Find("Canvas/ScrollView")->GetComponent<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The scroll range is 900 - 300 = 600, so 0.5 moves the content by 300 and brings its middle
  // third into view.
  scroll->SetVerticalNormalizedPosition(0.5f);  // 900 of content in 300 of view: green in view
  ASSERT_TRUE(ui->Render(true));
  std::string shot = std::string(ZK_BINARY_DIR) + "/ui_test_750x1334.png";
  EXPECT_TRUE(ui->Screenshot(shot));

  // The picture's four quadrants, native size 200x150 at (25, 47) from the top-left.
  EXPECT_EQ(Pixel(75, 80), 0xE61E1Eu);
  // Each quadrant is 100x75, so they meet at x = 25 + 100 = 125 and y = 47 + 75 = 122, and the
  // four points lie well inside. The picture ends at x = 225, which makes 240 background.
  EXPECT_EQ(Pixel(175, 80), 0x1EC83Cu);
  EXPECT_EQ(Pixel(75, 170), 0x283CDCu);
  EXPECT_EQ(Pixel(175, 170), 0xF0DC28u);
  EXPECT_EQ(Pixel(240, 80), 0x102040u) << "nothing drawn right of the picture";

  // The Japanese text: white glyph pixels in several wrapped lines inside its box, none
  // past its right edge.
  auto white = [](unsigned c) { return R(c) > 200 && G(c) > 200 && B(c) > 200; };
  auto* story = scene->root().Find("Canvas/Story")->GetComponent<Text>();
  ASSERT_GE(story->Lines().size(), 3u);
  // The text box starts at y = 227, and each band below is one line height tall. More than 100
  // white pixels in a band means that a line of glyphs was drawn there.
  int lineH = static_cast<int>(story->LineHeight());
  for (int i = 0; i < 3; ++i)
    EXPECT_GT(Count(25, 227 + i * lineH, 725, 227 + (i + 1) * lineH, white), 100) << "line " << i;
  // The box ends at x = 725; starting at 728 leaves a few pixels for soft glyph edges.
  EXPECT_EQ(Count(728, 227, 750, 487, white), 0);

  // The scrolled list shows its middle stripe; the others are clipped by the viewport.
  EXPECT_EQ(Pixel(375, 677), 0x00FF00u);
  // This point is close to the upper edge of the view, so green here shows that the stripe above
  // is scrolled fully out.
  EXPECT_EQ(Pixel(375, 529), 0x00FF00u);
  EXPECT_EQ(Pixel(375, 835), 0x102040u) << "below the viewport only the background";
  EXPECT_EQ(Pixel(375, 520), 0x102040u) << "above the viewport only the background";

  // Red at alpha 0.5 over the background (16, 32, 64).
  unsigned half = Pixel(175, 967);
  // Half of each colour: (255 + 16) / 2 = 135.5 for red, 32 / 2 = 16 for green and 64 / 2 = 32 for
  // blue. The tolerance of 3 allows for rounding.
  EXPECT_NEAR(R(half), 135, 3);
  EXPECT_NEAR(G(half), 16, 3);
  EXPECT_NEAR(B(half), 32, 3);
}

TEST_F(UiRenderTest, LetterboxedWindowShowsTheWholeCanvasBetweenBars) {
  Load(600, 800);  // wider than 750:1334: bars left and right
  ui->Render(true);
  EXPECT_TRUE(ui->Screenshot(std::string(ZK_BINARY_DIR) + "/ui_test_600x800.png"));
  // The height decides the scale: 800 / 1334 is about 0.6, so the canvas is about 449.8 pixels
  // wide and each bar (600 - 449.8) / 2, cut to 75.
  float s = 800.0f / 1334;
  int barW = static_cast<int>((600 - 750 * s) / 2);
  EXPECT_EQ(Pixel(barW / 2, 400), 0x000000u);
  EXPECT_EQ(Pixel(600 - barW / 2, 400), 0x000000u);
  // Three pixels in from the bar, so a blended edge pixel isn't sampled.
  EXPECT_EQ(Pixel(barW + 3, 400), 0x102040u);
  // The picture's top-left quadrant, scaled.
  EXPECT_EQ(Pixel(barW + static_cast<int>(75 * s), static_cast<int>(80 * s)), 0xE61E1Eu);
}

TEST_F(UiRenderTest, StillScreenIsNotRedrawnAndAChangeIsDrawn) {
  Load(450, 800);
  // Without the force argument, Render returns whether it drew. No frame is stepped between these
  // calls, so SetActive alone has to mark the screen as changed.
  EXPECT_TRUE(ui->Render());
  EXPECT_FALSE(ui->Render());
  scene->root().Find("Canvas/Picture")->SetActive(false);
  EXPECT_TRUE(ui->Render());
  EXPECT_FALSE(ui->Render());
}

TEST_F(UiRenderTest, EffectAmountDarkensAndDesaturatesThePicture) {
  Load(750, 1334);
  auto* image = scene->root().Find("Canvas/Picture")->GetComponent<Image>();
  image->material().SetFloat("_EffectAmount", 1);
  ui->Render(true);
  unsigned c = Pixel(75, 80);  // the red quadrant
  // Full effect must bring red from 230 to below 115 and close to green.
  EXPECT_LT(R(c), 0xE6 / 2);
  EXPECT_NEAR(R(c), G(c), 6) << "grey";
  image->material().SetFloat("_EffectAmount", 0);
  ui->Render(true);
  // An exact match: at amount 0 the effect leaves no trace on the picture's colour.
  EXPECT_EQ(Pixel(75, 80), 0xE61E1Eu);
}

TEST_F(UiRenderTest, MissingPictureLogsOneLineAndDrawsNothing) {
  Start(750, 1334);
  ASSERT_TRUE(SceneLoader::Load(*scene, "scene/test/ui_test"));
  auto* image = scene->root().Find("Canvas/Picture")->GetComponent<Image>();
  logs.clear();
  image->SetSprite(std::string("illust/stage/no_such_picture"));
  // The line must be there as soon as SetSprite returns, before anything is rendered.
  EXPECT_EQ(logs, std::vector<std::string>{"picture not found: illust/stage/no_such_picture"});
  ui->Render(true);
  // Background shows where the old picture was, so a failed load doesn't keep the previous sprite.
  EXPECT_EQ(Pixel(75, 80), 0x102040u);
}

TEST_F(UiRenderTest, TemplateInstancesAreBuiltUnderTheirParent) {
  Load(750, 1334);
  GameObject* canvas = scene->root().Find("Canvas");
  // SetUp emptied the template store, so "Card" comes from the scene just loaded.
  GameObject* a = SceneLoader::Instantiate("Card", canvas);
  GameObject* b = SceneLoader::Instantiate("Card", canvas);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->Find("label")->GetComponent<Text>()->text, "カード");
  EXPECT_EQ(SceneLoader::Instantiate("NoSuchTemplate", canvas), nullptr);
}

TEST_F(UiRenderTest, FindReportsTextPictureAlphaAndRectangles) {
  Load(450, 800);
  UiProbe::ObjectInfo pic = probe->Find("Canvas/Picture");
  EXPECT_TRUE(pic.exists && pic.activeInHierarchy);
  EXPECT_EQ(pic.picture, "scene/test/pattern");
  EXPECT_EQ(pic.reference, (Rect{25, 47, 200, 150}));
  float scale = 800.0f / 1334;  // 450x800 is a hair wider than the canvas: matched by height
  // The canvas is about 449.78 wide at this scale, leaving 0.11 pixels on each side, so x is about
  // 0.11 + 25 * 0.6 = 15.1.
  EXPECT_NEAR(pic.windowPixels.x, (450 - 750 * scale) / 2 + 25 * scale, 1e-3);
  EXPECT_NEAR(pic.windowPixels.y, 47 * scale, 1e-3);
  EXPECT_NEAR(pic.windowPixels.width, 200 * scale, 1e-3);
  EXPECT_NE(probe->Find("Canvas/Story").text.find("探偵"), std::string::npos);
  EXPECT_FLOAT_EQ(probe->Find("Canvas/HalfPanel/fill").alpha, 0.5f);
  EXPECT_FALSE(probe->Find("Canvas/nothing").exists);
  scene->root().Find("Canvas/Picture")->SetActive(false);
  EXPECT_FALSE(probe->Find("Canvas/Picture").activeInHierarchy);
  // An inactive object can still be found, but a tap on it is refused.
  EXPECT_FALSE(probe->TapObject("Canvas/Picture"));
}

TEST_F(UiRenderTest, FadesChangeOnlyAlphaOverTheirDuration) {
  Load(750, 1334);
  auto* image = scene->root().Find("Canvas/bg")->GetComponent<Image>();
  auto* group = scene->root().Find("Canvas/HalfPanel")->GetComponent<CanvasGroup>();
  UiTweens::Fade(*image, 0, 0.5f);
  UiTweens::Fade(*group, 1, 0.5f);
  // Both fades last half a second: they must be partway after 15 frames and finished after 31.
  Frames(15);
  EXPECT_GT(image->color.a, 0);
  EXPECT_LT(image->color.a, 1);
  Frames(16);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  // Red is still the background's 0x10, so the fade wrote alpha and left the colour alone.
  EXPECT_FLOAT_EQ(image->color.r, 0x10 / 255.0f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

}  // namespace
