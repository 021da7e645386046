/*
 * Checks two looping decorations frame by frame: an icon that pulses in size and an image that
 * steps through a list of pictures. Elements are created hidden, given their fields and then
 * shown, because showing them is what starts the animation. Frames advance by 1/60 s, so the
 * expected values can be worked out from the frame count.
 */
#include <cmath>

#include "engine/resources/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/IconAnimation.h"
#include "game/ui/SpriteAnimation.h"
#include "tests/ui/DecorationFixture.h"

namespace {

struct DecorativeAnimationTest : DecorationFixture {
  // An element created hidden, so its fields are set before it first wakes.
  GameObject* Element(const std::string& name) {
    GameObject* go = canvas->CreateChild(name);
    go->SetActive(false);
    return go;
  }
};

TEST_F(DecorativeAnimationTest, APulsingIconShownAgainStartsFromItsOriginalSize) {
  GameObject* icon = Element("icon");
  icon->transform().localScale = {2, 2, 1};
  auto* pulse = icon->AddComponent<IconAnimation>();
  pulse->_addScale = 0.6f;
  pulse->_motionTime = 1;
  pulse->_loopType = LoopType::Yoyo;
  icon->SetActive(true);
  // Half of the one-second motion: 2 + 0.6 * 0.5 = 2.3.
  Frames(30);
  float stopped = icon->transform().localScale.x;
  EXPECT_NEAR(stopped, 2.3f, 0.01f);
  icon->SetActive(false);
  Frames(10);
  EXPECT_FLOAT_EQ(icon->transform().localScale.x, stopped);  // killed where it stood
  icon->SetActive(true);
  // Checked before any frame runs, so showing the icon must itself restore the size. Otherwise
  // each hide and show would start from a larger scale, here 2.3.
  EXPECT_FLOAT_EQ(icon->transform().localScale.x, 2);
  Frames(1);
  EXPECT_NEAR(icon->transform().localScale.x, 2 + 0.6f / 60, 1e-4);
  EXPECT_FLOAT_EQ(icon->transform().localScale.z, 1);
}

TEST_F(DecorativeAnimationTest, TwoPicturesOnALinearPassShowTheSecondOnlyAtTheLoopPoint) {
  GameObject* mark = Element("mark");
  auto* image = mark->AddComponent<Image>();
  auto first = Sprite::Of(Picture::Solid(8, 8, 0xFFFF0000, "first"), "first");
  auto second = Sprite::Of(Picture::Solid(8, 8, 0xFF00FF00, "second"), "second");
  auto* flip = mark->AddComponent<SpriteAnimation>();
  flip->_answerCircleList = {first, second};
  flip->_motionTime = 0.5f;
  flip->EaseType = Ease::Linear;
  flip->_loopType = LoopType::Restart;
  mark->SetActive(true);
  EXPECT_EQ(image->sprite(), first);
  std::vector<int> secondAt;
  for (int frame = 1; frame <= 65; ++frame) {
    Frames(1);
    if (image->sprite() == second) secondAt.push_back(frame);
  }
  // A pass of 0.5 s is 30 frames. The value rises from 0 to 1 and is truncated, so frame 29 (about
  // 0.97) still gives the first picture and only the end of the pass reaches index 1.
  EXPECT_EQ(secondAt, (std::vector<int>{30, 60}));
  Frames(55);  // frame 120: at a loop point again
  ASSERT_EQ(image->sprite(), second);
  mark->SetActive(false);
  // Hiding puts the first picture back, even when the second was showing.
  EXPECT_EQ(image->sprite(), first);
}

TEST_F(DecorativeAnimationTest, ASpriteAnimationWithoutPicturesDoesNotStart) {
  GameObject* mark = Element("mark");
  mark->AddComponent<Image>();
  mark->AddComponent<SpriteAnimation>();
  mark->SetActive(true);
  Frames(5);
  // One message in all, not one for each of the five frames.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("at least one picture"), std::string::npos);
}

// Eases such as InBack dip below 0 and OutBack overshoot the end: the index stays in the list.
TEST(SpriteAnimationFrames, TheValueIsTruncatedTowardZeroAndKeptInTheList) {
  struct Case {
    float value;
    size_t count, index;
  };
  // Truncation takes -1.7 to -1, which is then raised to 0, and 2.3 to 2, the last of three.
  // Values too large for an integer and NaN must also give a definite index. With a count of 0 the
  // result is 0 too, which names no picture, so an empty list has to be caught elsewhere.
  const Case cases[] = {
      {0, 3, 0},     {0.99f, 3, 0}, {1, 3, 1},    {1.99f, 3, 1},         {2, 3, 2},    {-0.4f, 3, 0},
      {-1.7f, 3, 0}, {-40, 12, 0},  {2.3f, 3, 2}, {1e30f, 3, 2},        {-1e30f, 3, 0}, {std::nanf(""), 3, 0},
      {5, 1, 0},     {0.5f, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SpriteAnimation::FrameIndex(c.value, c.count), c.index) << c.value << " of " << c.count;
}

}  // namespace
