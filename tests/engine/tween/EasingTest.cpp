/*
 * Checks the easing curves by their end points, by known values in between and by looking them up
 * by name, and then checks how integer tweens round.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenValue.h"

namespace {

// Kept by hand: a curve added to the enum is not tested until it is listed here as well.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,  Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack, Ease::OutBack,    Ease::InOutBack,    Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndIsFoundByItsName) {
  for (Ease e : kAll) {
    SCOPED_TRACE(Easing::Name(e));
    EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-5);
    ASSERT_TRUE(Easing::Parse(Easing::Name(e)).has_value());
    EXPECT_EQ(*Easing::Parse(Easing::Name(e)), e);
  }
  // One letter too many must fail, so a name has to match in full and not just by its beginning.
  EXPECT_FALSE(Easing::Parse("OutQuadd").has_value());
  EXPECT_FALSE(Easing::Parse("").has_value());
}

TEST(Easing, MidpointsMatchTheReferenceCurves) {
  struct Case {
    Ease ease;
    float t, want;
  } cases[] = {
      {Ease::Linear, 0.5f, 0.5f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.2f, 0.36f},   {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::OutSine, 0.5f, 0.70710678f}, {Ease::InSine, 0.5f, 0.29289322f}, {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 0.3025f},
  };
  // The values follow from the formulas: OutQuad at 0.2 is 1 - 0.8 * 0.8 = 0.36, and InOutQuad at
  // 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.want, 1e-5);
  }
}

TEST(Easing, OutElasticOvershootsAndSettles) {
  float peak = 0;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutElastic, i / 100.0f));
  EXPECT_GT(peak, 1.1f);
  EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.95f), 1, 0.01);
}

TEST(TweenValueInt, RoundsHalfToEven) {
  struct Case {
    double k;
    int want;
  } cases[] = {{0.125, 0}, {0.375, 2}, {0.625, 2}, {0.875, 4}, {0.5, 2}, {0.3, 1}};
  // The eighths are exact in binary, so they land on true halves: 4 * 0.375 = 1.5 goes up to 2,
  // while 4 * 0.625 = 2.5 goes down to 2.
  for (const Case& c : cases) EXPECT_EQ(TweenValue<int>::At(0, 4, c.k), c.want) << "k=" << c.k;
  // The second argument is the change, not the end value: 10 - 4 * 0.625 = 7.5.
  EXPECT_EQ(TweenValue<int>::At(10, -4, 0.625), 8);  // 7.5 goes to the even 8
}

}  // namespace
