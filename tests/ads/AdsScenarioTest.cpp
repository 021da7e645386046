#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/ads/AdRegistry.h"
#include "engine/ads/AdServices.h"
#include "engine/ads/MediationSdk.h"
#include "engine/ads/SandboxSettings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/RectangleAds.h"
#include "game/ads/RectangleManagers.h"
#include "game/ads/TrapSequence.h"
#include "game/content/RemoteDataManager.h"
#include "game/content/Status.h"
#include "game/core/GameManager.h"
#include "game/ui/LayerManager.h"
#include "tests/support/GameHarness.h"

// The ad managers on the sandbox SDKs in the real scene, on the virtual clock. The
// sandbox's behaviour is set before the first frame, as the automation's "ads" command
// sets it; what the SDKs report is read from the ad registry.
namespace {

struct Event {
  double time;
  AdNotification n;
};

struct AdsGame : ::testing::Test {
  // Weights 100 for slot 0 and trap slot 0 unless the test asks for others; the readiness
  // check that finds the content runs at about 1 s.
  void Boot(const std::string& ratios = "") {
    std::string doc = GameHarness::MinimalDocument();
    if (!ratios.empty()) {
      std::string from = R"("admob_ratio":100,"trap_admob_ratio":100,)";
      doc.replace(doc.find(from), from.size(), ratios);
    }
    std::ofstream(content.file("stages.json")) << doc;
    game = std::make_unique<GameHarness>("file://" + content.file("stages.json"));
    for (auto& [format, b] : behaviours) SandboxSettings::Set(format, b);
  }
  void Set(const std::string& format, bool fill, float latency, bool failDisplay = false,
           float refresh = SandboxBehaviour::DEFAULT_REFRESH) {
    behaviours.emplace_back(format, SandboxBehaviour{fill, latency, failDisplay, refresh});
  }
  // Changes how the next loads of a format answer, keeping the rest.
  void Fill(const std::string& format, bool fill) {
    SandboxBehaviour b = SandboxSettings::For(format);
    b.fill = fill;
    SandboxSettings::Set(format, b);
  }
  // Advances and files the notifications with the time they were taken.
  void Advance(double seconds) {
    for (int f = 0, n = static_cast<int>(seconds * 60 + 0.5); f < n; ++f) {
      game->Frames(1);
      for (auto& n : AdRegistry::TakeNotifications()) events.push_back({Time::time, n});
    }
  }
  int Count(const std::string& slot, const std::string& event) const {
    int count = 0;
    for (auto& e : events)
      if (e.n.slot == slot && e.n.event == event) ++count;
    return count;
  }
  double LastTime(const std::string& slot, const std::string& event) const {
    double t = -1;
    for (auto& e : events)
      if (e.n.slot == slot && e.n.event == event) t = e.time;
    return t;
  }
  AdViewInfo View(const std::string& format, const std::string& slot) const {
    for (auto& v : AdRegistry::Views())
      if (v.format == format && v.slot == slot) return v;
    ADD_FAILURE() << "no ad view " << format << " " << slot;
    return {};
  }
  bool AnyRectangleVisible() const {
    for (auto& v : AdRegistry::Views())
      if ((v.format == "rectangle" || v.format == "network2") && v.visible) return true;
    return false;
  }
  bool Tap(const std::string& path) { return game->Do({{"cmd", "tap"}, {"path", path}})["hit"]; }
  GameManager& gm() { return *GameManager::Instance(); }
  MaxAdManager& max() { return *MaxAdManager::Instance(); }

  TempDir content;
  std::unique_ptr<GameHarness> game;
  std::vector<std::pair<std::string, SandboxBehaviour>> behaviours;
  std::vector<Event> events;
};

// A failed interstitial or rewarded load asks again 3 s later, not sooner.
class FullScreenReload : public AdsGame, public ::testing::WithParamInterface<const char*> {};

TEST_P(FullScreenReload, AFailedLoadIsRequestedAgainThreeSecondsLater) {
  std::string format = GetParam();
  std::string unit = format == std::string("interstitial") ? "test-interstitial" : "test-reward";
  Set(format, false, 0);
  Boot();
  Advance(0.5);
  ASSERT_EQ(Count(unit, "loadFailed"), 1);
  double failedAt = LastTime(unit, "loadFailed");
  Advance(failedAt + 2.9 - Time::time);
  EXPECT_EQ(Count(unit, "loadFailed"), 1) << "reloaded before 3 s";
  Advance(0.2);
  EXPECT_EQ(Count(unit, "loadFailed"), 2);
  EXPECT_NEAR(LastTime(unit, "loadFailed") - failedAt, 3.0, 2.0 / 60);
}

INSTANTIATE_TEST_SUITE_P(Formats, FullScreenReload, ::testing::Values("interstitial", "rewarded"));

TEST_F(AdsGame, ARectangleFailureSetsUpAgainAfterThreeSecondsAndATrapFailureIsNeverRetried) {
  Set("rectangle", false, 0);
  Boot();
  Advance(1.2);
  ASSERT_EQ(Count("test-rect-1@bottom", "failedToLoad"), 1);
  ASSERT_EQ(Count("test-rect-1@center", "failedToLoad"), 1);
  double failedAt = LastTime("test-rect-1@bottom", "failedToLoad");
  Advance(failedAt + 2.9 - Time::time);
  EXPECT_EQ(Count("test-rect-1@bottom", "failedToLoad"), 1);
  Advance(0.2);
  EXPECT_EQ(Count("test-rect-1@bottom", "failedToLoad"), 2);
  Advance(10);
  EXPECT_EQ(Count("test-rect-1@bottom", "failedToLoad"), 5);
  EXPECT_EQ(Count("test-rect-1@center", "failedToLoad"), 1);
  // A drawn slot without an ad shows nothing.
  RectangleManager::Instance()->ShowRectangle();
  TrapRectangleManager::Instance()->ShowRectangle();
  Advance(0.1);
  EXPECT_FALSE(AnyRectangleVisible());
  // Once the network fills again, the next set-up loads, in a view at the same path.
  SandboxSettings::Set("rectangle", {true, 0, false});
  Advance(3.1);
  ASSERT_TRUE(RectangleManager::Instance()->isLoaded);
  EXPECT_FALSE(TrapRectangleManager::Instance()->isLoaded);
  RectangleManager::Instance()->ShowRectangle();
  Advance(0.6);  // past the moment in which a new view takes no press
  EXPECT_TRUE(Tap("AdCanvas/Rectangle-test-rect-1-bottom/body"));
}

TEST_F(AdsGame, ASlotShowsOnlyOnceLoadedAndALoadKeepsItAsAScreenLastSetIt) {
  Set("rectangle", true, 2);
  Boot();
  Advance(1.5);  // set up at about 1 s; the ad is still on its way
  RectangleManager& slot = *RectangleManager::Instance();
  ASSERT_FALSE(slot.isLoaded);
  slot.ShowRectangle();
  // Hiding before any load has completed starts no reload: the first load still lands.
  slot.HideRectangle();
  Advance(1.6);
  EXPECT_TRUE(slot.isLoaded);
  EXPECT_EQ(Count("test-rect-1@bottom", "loaded"), 1);
  EXPECT_FALSE(View("rectangle", "test-rect-1@bottom").visible);

  slot.ShowRectangle();
  Advance(0.1);
  AdViewInfo shown = View("rectangle", "test-rect-1@bottom");
  EXPECT_TRUE(shown.visible);
  EXPECT_EQ(shown.rect, (Rect{75, 834, 600, 500}));  // 300x250 points, bottom centre
  // Hiding reloads; a screen that shows it while the reload is on its way keeps it when
  // the reload lands. A reload that lands with the slot hidden keeps it hidden.
  slot.HideRectangle();
  slot.ShowRectangle();
  Advance(2.1);
  EXPECT_EQ(Count("test-rect-1@bottom", "loaded"), 2);
  EXPECT_TRUE(View("rectangle", "test-rect-1@bottom").visible);
  slot.HideRectangle();
  Advance(2.1);
  EXPECT_EQ(Count("test-rect-1@bottom", "loaded"), 3);
  EXPECT_FALSE(View("rectangle", "test-rect-1@bottom").visible);
}

TEST_F(AdsGame, ABannerThatLoadsWhileAScreenHasItHiddenStaysHidden) {
  Set("banner", true, 2);
  Boot();
  Advance(0.5);  // the SDK is up, the banner on its way
  max().HideBanner();
  Advance(2.5);
  ASSERT_EQ(Count("test-banner", "loaded"), 1);
  EXPECT_FALSE(View("banner", "test-banner").visible);
  gm().ShowBanner();
  Advance(0.1);
  AdViewInfo banner = View("banner", "test-banner");
  EXPECT_TRUE(banner.visible);
  EXPECT_EQ(banner.rect, (Rect{55, 1234, 640, 100}));
}

// ---- what the SDKs do on their own ----

TEST_F(AdsGame, TheBannerRefreshesOnItsOwnAsksAgainAfterANoFillAndKeepsItsAdWhenARefreshFails) {
  Set("banner", false, 0.5, false, 10);
  Boot();
  Advance(1.5);
  ASSERT_EQ(Count("test-banner", "loadFailed"), 1);
  EXPECT_FALSE(View("banner", "test-banner").visible);
  Fill("banner", true);
  Advance(10);
  EXPECT_EQ(Count("test-banner", "loaded"), 1) << "a banner that did not fill is asked for again";
  EXPECT_TRUE(View("banner", "test-banner").visible);
  // A refresh that lands while a screen has the banner off keeps it off.
  max().HideBanner();
  Advance(10.5);
  EXPECT_EQ(Count("test-banner", "loaded"), 2);
  EXPECT_FALSE(View("banner", "test-banner").visible);
  gm().ShowBanner();
  Fill("banner", false);
  Advance(10.5);
  EXPECT_EQ(Count("test-banner", "loadFailed"), 2);
  EXPECT_TRUE(View("banner", "test-banner").visible) << "a failed refresh took the banner's ad away";
}

TEST_F(AdsGame, AShownRectangleStaysShownAcrossItsRefreshesAndAHiddenOneStaysHidden) {
  Set("rectangle", true, 0.5, false, 10);
  Boot();
  Advance(2);
  RectangleManager::Instance()->ShowRectangle();
  Advance(10.5);
  EXPECT_EQ(Count("test-rect-1@bottom", "loaded"), 2);
  EXPECT_TRUE(View("rectangle", "test-rect-1@bottom").visible) << "the refresh hid the shown rectangle";
  EXPECT_EQ(Count("test-rect-1@center", "loaded"), 2);
  EXPECT_FALSE(View("rectangle", "test-rect-1@center").visible);
  // A refresh that fails while the slot is shown leaves it on show: no set-up 3 s later.
  Fill("rectangle", false);
  Advance(10.5);
  ASSERT_EQ(Count("test-rect-1@bottom", "failedToLoad"), 1);
  Advance(3.5);
  EXPECT_TRUE(View("rectangle", "test-rect-1@bottom").visible);
  Fill("rectangle", true);
  gm().HideRectangle();
  Advance(1);
  EXPECT_FALSE(View("rectangle", "test-rect-1@bottom").visible);
}

TEST_F(AdsGame, AFullScreenAdSendsTheAppToTheBackgroundUntilItClosesAndTheGameKeepsItsBannerOff) {
  Set("banner", true, 0.5, false, 10);
  Boot();
  Advance(1.5);
  max().HideBanner();  // a result screen with its rectangle
  int bannerLoads = Count("test-banner", "loaded");
  max().ShowInterstitial();
  Advance(0.1);
  EXPECT_TRUE(Scene::Current()->paused());
  Advance(20);
  EXPECT_EQ(Count("test-banner", "loaded"), bannerLoads) << "the banner refreshed while the app was away";
  // The platform puts its banner back while the app is away; the game hides it again
  // 0.5 s after the ad has closed.
  AdServices::Mediation().ShowBanner(max().AOSBannerAdUnitId);
  EXPECT_TRUE(Tap("AdCanvas/Interstitial/btn_close"));
  Advance(0.1);
  EXPECT_FALSE(Scene::Current()->paused());
  EXPECT_TRUE(View("banner", "test-banner").visible);
  Advance(0.5);
  EXPECT_FALSE(View("banner", "test-banner").visible);
  // An app already in the background when the ad comes up stays there after it closes.
  Advance(1);
  game->Do({{"cmd", "background"}});
  max().ShowInterstitial();
  Advance(0.1);
  EXPECT_TRUE(Tap("AdCanvas/Interstitial/btn_close"));
  Advance(0.1);
  EXPECT_TRUE(Scene::Current()->paused());
}

TEST_F(AdsGame, ReturningFromTheBackgroundWithTheBannerOffHidesItAgainHalfASecondLater) {
  Boot();
  Advance(1);
  max().HideBanner();
  // The platform puts its banner back on screen while the app is away.
  AdServices::Mediation().ShowBanner(max().AOSBannerAdUnitId);
  game->Do({{"cmd", "background"}});
  game->Do({{"cmd", "foreground"}});
  Advance(0.4);
  EXPECT_TRUE(View("banner", "test-banner").visible);
  Advance(0.2);
  EXPECT_FALSE(View("banner", "test-banner").visible);
}

TEST_F(AdsGame, ARewardIsDispatchedByTheRewardStatus) {
  SandboxSettings::rewardedSeconds = 5;
  Boot();
  Advance(1.5);
  int hints = 0;
  max().HintRewardCallback = [&] { ++hints; };

  // 0: nothing but a new load.
  gm().RewardStatus = 0;
  max().ShowRewardedAd();
  Advance(5.1);
  ASSERT_EQ(Count("test-reward", "rewardReceived"), 1);
  EXPECT_EQ(hints, 0);
  EXPECT_EQ(LayerManager::Instance()->LayerNanme, "TopLayer");
  EXPECT_TRUE(Tap("AdCanvas/Rewarded/btn_close"));
  Advance(1);
  EXPECT_EQ(Count("test-reward", "loaded"), 2);

  // 5: the hint dialog's action.
  gm().RewardStatus = 5;
  max().ShowRewardedAd();
  Advance(5.1);
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(gm().RewardStatus, 0);
  EXPECT_TRUE(Tap("AdCanvas/Rewarded/btn_close"));
  Advance(1);

  // 4: every rectangle is gone before the clear screen comes in. With rectangles off the
  // clear screen opens with the banner, so a rectangle seen there is one left over.
  const_cast<Status*>(RemoteDataManager::Instance()->GetStatus())->RectangleOn = 0;
  RectangleManager::Instance()->ShowRectangle();
  Advance(0.1);
  ASSERT_TRUE(AnyRectangleVisible());
  gm().RewardStatus = 4;
  max().ShowRewardedAd();
  Advance(4.9);
  ASSERT_EQ(Count("test-reward", "rewardReceived"), 2);
  while (Count("test-reward", "rewardReceived") == 2 && Time::time < 60) Advance(1.0 / 60);
  Advance(1.0 / 60);  // the SDK's notification reaches the game on the main thread's next turn
  EXPECT_FALSE(AnyRectangleVisible());
  EXPECT_EQ(gm().RewardStatus, 0);
  Advance(1);
  EXPECT_EQ(LayerManager::Instance()->LayerNanme, "ClearLayer");
  EXPECT_FALSE(AnyRectangleVisible());
}

TEST_F(AdsGame, ClosingARewardedVideoEarlyGivesNoRewardAndKeepsTheRewardStatus) {
  Boot();
  Advance(1.5);
  int hints = 0;
  max().HintRewardCallback = [&] { ++hints; };
  gm().RewardStatus = 5;
  ASSERT_TRUE(max().IsRewardedMovieReady());
  max().ShowRewardedAd();
  Advance(2);
  EXPECT_TRUE(View("rewarded", "test-reward").visible);
  EXPECT_TRUE(Tap("AdCanvas/Rewarded/btn_close"));
  Advance(5);
  EXPECT_EQ(hints, 0);
  EXPECT_EQ(Count("test-reward", "rewardReceived"), 0);
  EXPECT_EQ(gm().RewardStatus, 5);
  EXPECT_EQ(Count("test-reward", "loaded"), 2);  // a new one was asked for at once
  EXPECT_TRUE(max().IsRewardedMovieReady());
}

TEST_F(AdsGame, ADisplayFailureClearsTheRewardAndLoadsAgainAtOnce) {
  Set("rewarded", true, 0, true);
  Boot();
  Advance(1.5);
  gm().RewardStatus = 4;
  max().ShowRewardedAd();
  Advance(0.1);
  EXPECT_EQ(gm().RewardStatus, 0);
  EXPECT_EQ(Count("test-reward", "displayFailed"), 1);
  EXPECT_EQ(Count("test-reward", "loaded"), 2);
  EXPECT_EQ(LayerManager::Instance()->LayerNanme, "TopLayer");
}

TEST_F(AdsGame, AnInterstitialThatFailsToDisplayIsLoadedAgainAtOnce) {
  Set("interstitial", true, 0, true);
  Boot();
  Advance(1.5);
  ASSERT_EQ(Count("test-interstitial", "loaded"), 1);
  max().ShowInterstitial();
  Advance(0.1);
  EXPECT_EQ(Count("test-interstitial", "displayFailed"), 1);
  EXPECT_EQ(Count("test-interstitial", "loaded"), 2);
}

TEST_F(AdsGame, TheNormalAndTheTrapDrawsUseTheirOwnWeights) {
  Boot(R"("admob_ratio_2":100,"trap_admob_ratio_4":100,)");
  Advance(2);
  EXPECT_EQ(RectangleAds::ShowDrawnRectangle(), 1);
  EXPECT_EQ(RectangleAds::ShowDrawnTrapRectangle(), 3);
  Advance(0.1);
  EXPECT_TRUE(View("rectangle", "test-rect-2@bottom").visible);
  EXPECT_TRUE(View("rectangle", "test-rect-4@center").visible);
}

TEST_F(AdsGame, ShowingAnAdThatIsNotReadyOnlyLogs) {
  Set("interstitial", false, 0);
  Set("rewarded", false, 0);
  Boot();
  Advance(0.5);
  max().ShowInterstitial();
  max().ShowRewardedAd();
  Advance(0.1);
  EXPECT_EQ(Count("test-interstitial", "displayed"), 0);
  EXPECT_EQ(Count("test-reward", "displayed"), 0);
  EXPECT_EQ(Count("test-interstitial", "displayFailed") + Count("test-reward", "displayFailed"), 0);
}

TEST_F(AdsGame, TheSecondNetworkShowsNothingBeforeItsFirstAdThenTakesItsPlace) {
  Set("network2", true, 3);
  Boot(R"("adg_ratio":100,)");
  Advance(1.5);  // set up at about 1 s: the first ad comes at about 4 s
  AdgRectangleManager& adg = *AdgRectangleManager::Instance();
  adg.ShowADGRectangle(0);
  Advance(4);
  // The second start replaced the set-up's request: one ad, and it was hidden.
  EXPECT_EQ(Count("test-second-network", "ADGReceiveAd"), 1);
  EXPECT_TRUE(AdgRectangleManager::adg_init_flag);
  EXPECT_FALSE(View("network2", "test-second-network").visible);
  adg.ShowADGRectangle(0);
  Advance(0.1);
  AdViewInfo bottom = View("network2", "test-second-network");
  EXPECT_TRUE(bottom.visible);
  EXPECT_EQ(bottom.rect, (Rect{75, 814, 600, 500}));  // 10 points above the bottom edge
  adg.ShowADGRectangle(1);
  Advance(0.1);
  EXPECT_EQ(View("network2", "test-second-network").rect, (Rect{75, 417, 600, 500}));
  gm().HideRectangle();
  Advance(0.1);
  EXPECT_FALSE(View("network2", "test-second-network").visible);
}

TEST_F(AdsGame, TheSecondNetworkAsksAgainAtOnceOnAFailureOrAConnectionNotice) {
  Set("network2", false, 0.5);
  Boot(R"("adg_ratio":100,)");
  Advance(2.1);  // set up at about 1 s; answers at 1.5 and 2.0
  EXPECT_EQ(Count("test-second-network", "ADGFailedToReceiveAd"), 2);
  game->Do({{"cmd", "network"}, {"online", false}});
  Advance(1);
  EXPECT_EQ(Count("test-second-network", "ADGNeedConnection"), 2);
  EXPECT_FALSE(AdgRectangleManager::adg_init_flag);
}

TEST_F(AdsGame, TheTrapSequenceCoversTheScreenWithACentredRectangleAndTakesTheBannerAway) {
  Boot();
  Advance(2);
  RectangleManager::Instance()->ShowRectangle();
  GameObject* trapBg = Scene::Current()->CreateObject("TestTrapBackground");
  trapBg->SetActive(false);
  gm().CurrentTrapRectangle = -1;
  EXPECT_EQ(TrapSequence::Show(trapBg), 0);  // trap weight 100 for slot 0
  Advance(0.1);
  EXPECT_TRUE(trapBg->activeSelf());
  EXPECT_EQ(gm().CurrentTrapRectangle, 0);
  EXPECT_FALSE(View("rectangle", "test-rect-1@bottom").visible);
  AdViewInfo trap = View("rectangle", "test-rect-1@center");
  EXPECT_TRUE(trap.visible);
  EXPECT_EQ(trap.rect, (Rect{75, 417, 600, 500}));
  EXPECT_FALSE(max().ShownBanner);
  EXPECT_FALSE(View("banner", "test-banner").visible);
  gm().HideTrapRectangle();
  Advance(0.1);
  EXPECT_FALSE(AnyRectangleVisible());
}

TEST_F(AdsGame, TappingACreativeOpensItsAdvertiserAndTheCloseButtonClosesIt) {
  Boot();
  Advance(2);
  UrlOpener::TakeOpened();
  RectangleManager::Instance()->ShowRectangle();
  Advance(0.6);  // past the moment in which a new view takes no press
  EXPECT_TRUE(Tap("AdCanvas/Rectangle-test-rect-1-bottom/body"));
  Advance(1.0 / 60);
  auto opened = UrlOpener::TakeOpened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
  EXPECT_EQ(Count("test-rect-1@bottom", "opening"), 1);

  max().ShowInterstitial();
  Advance(0.6);
  // The interstitial covers the whole canvas: the rectangle below takes no tap.
  EXPECT_FALSE(Tap("AdCanvas/Rectangle-test-rect-1-bottom/body"));
  Advance(1.0 / 60);
  EXPECT_EQ(Count("test-rect-1@bottom", "opening"), 1);
  UrlOpener::TakeOpened();
  EXPECT_TRUE(Tap("AdCanvas/Interstitial/body"));
  opened = UrlOpener::TakeOpened();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("format=interstitial"), std::string::npos);
  EXPECT_TRUE(Tap("AdCanvas/Interstitial/btn_close"));
  Advance(0.1);
  EXPECT_EQ(Count("test-interstitial", "hidden"), 1);
  EXPECT_FALSE(View("interstitial", "test-interstitial").visible);
}

TEST(AdsAutomation, TheAdsCommandSetsAFormatAndTheStateListsViewsAndNotifications) {
  TempDir content;
  std::ofstream(content.file("stages.json")) << GameHarness::MinimalDocument();
  GameHarness game("file://" + content.file("stages.json"));
  auto answer = game.Do({{"cmd", "ads"}, {"format", "banner"}, {"fill", false}, {"latency", 0.25}});
  ASSERT_TRUE(answer["ok"]) << answer.dump();
  EXPECT_EQ(answer["fill"], false);
  EXPECT_FALSE(game.Do({{"cmd", "ads"}, {"format", "popup"}})["ok"]);
  EXPECT_FALSE(game.Do({{"cmd", "ads"}, {"format", "banner"}, {"latency", -1}})["ok"]);
  EXPECT_FALSE(game.Do({{"cmd", "ads"}, {"format", "banner"}, {"fill", "yes"}})["ok"]);
  answer = game.Do({{"cmd", "ads"}, {"format", "rectangle"}, {"refresh", 30}});
  ASSERT_TRUE(answer["ok"]) << answer.dump();
  EXPECT_EQ(answer["refresh"], 30);
  EXPECT_EQ(SandboxSettings::For("rectangle").refresh, 30);
  EXPECT_FALSE(game.Do({{"cmd", "ads"}, {"format", "interstitial"}, {"refresh", 30}})["ok"]);
  EXPECT_FALSE(game.Do({{"cmd", "ads"}, {"format", "banner"}, {"refresh", -1}})["ok"]);
  game.Advance(1.5);
  auto s = game.State();
  nlohmann::json banner;
  for (auto& v : s["ads"])
    if (v["format"] == "banner") banner = v;
  ASSERT_FALSE(banner.is_null()) << s["ads"].dump();
  EXPECT_EQ(banner["slot"], "test-banner");
  EXPECT_EQ(banner["loaded"], false);
  EXPECT_EQ(banner["visible"], false);
  bool failed = false;
  for (auto& e : s["adEvents"])
    failed = failed || (e["format"] == "banner" && e["event"] == "loadFailed" && e["detail"] == "204");
  EXPECT_TRUE(failed) << s["adEvents"].dump();
  EXPECT_TRUE(game.State()["adEvents"].empty());  // only what came since the last state
  EXPECT_EQ(s["ShownBanner"], true);
}

}  // namespace
