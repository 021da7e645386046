/*
 * Runs the game's scene inside the test and checks which screen, dialogs, header position and
 * dimming a request leads to, and what gets logged. Most tests follow one path: change something
 * through a manager singleton or a tap, let game time pass with Frames or Advance, then compare
 * the managers and the state the driver reports. Durations are checked by counting frames at 60 to
 * the second, so timing tests depend on the exact number of frames run before each check. Three
 * tests also read drawn pixels or save pictures. The last two do without the fixture, because one
 * has to act during start-up and the other expects building the scene to fail.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/resources/TextAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/MaxAdManager.h"
#include "game/app/GameScene.h"
#include "game/core/GameManager.h"
#include "game/ui/DialogBase.h"
#include "game/ui/LayerBase.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/GameHarness.h"

// The screen switches, dialogs and header of the real scene, driven as the screens
// drive them: through LayerManager and UIManager, and through taps on the header.
namespace {

const char* HEADER = "Canvas/HeaderArea/Header";

// Gives each test a freshly started game resting on the title screen, plus short accessors for
// what the tests read. The error sink points into this object, so it has to be removed before the
// object goes away.
struct ScreenFramework : ::testing::Test {
  void SetUp() override {
    // The stream is a temporary, so the document is flushed and closed at the end of this
    // statement, before the harness below opens it.
    std::ofstream(content.file("stages.json")) << GameHarness::MinimalDocument();
    game = std::make_unique<GameHarness>("file://" + content.file("stages.json"));
    game->Frames(1);     // start-up: every layer and dialog created, the title shown
    game->Advance(0.5);  // the start-up slides (header and panels parking) are over
    // Added after start-up, so errors holds just what is logged from here on, and tests can
    // compare its size with the exact number of faults they cause.
    sink = Log::AddSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override { Log::RemoveSink(sink); }

  LayerManager& layers() { return *LayerManager::Instance(); }
  UIManager& ui() { return *UIManager::Instance(); }
  float HeaderY() { return ui().header()->transform().localPosition().y; }
  bool LayerShown(const std::string& name) { return layers().layers().at(name)->activeSelf(); }
  nlohmann::json State() { return game->State(); }
  // The states the tests compare with are "hidden" (not opened yet), "parked" (resting off
  // screen), "sliding" and "shown".
  std::string DialogState(const std::string& name) { return State()["dialogStates"][name]["state"]; }
  // One second outlasts both header slide times in use, 0.2 s and 0.25 s, and the slide ends
  // exactly on its target, so the position can be compared without a tolerance. A failed ASSERT
  // returns from this helper alone; the calling test carries on.
  void ShowHeader() {
    ui().IsHeader = true;
    game->Advance(1);
    ASSERT_EQ(HeaderY(), UIManager::HEADER_SHOWN_Y);
  }
  // True when the tap reached the control at the path, false when something lying over it took the
  // tap, such as the dimming or an interstitial.
  bool Tap(const std::string& path) { return game->Do({{"cmd", "tap"}, {"path", path}})["hit"]; }

  // Declared before game and so destroyed after it: the folder holding the content document
  // outlives the harness that was given its address.
  TempDir content;
  std::unique_ptr<GameHarness> game;
  std::vector<std::string> errors;
  int sink = 0;
};

// Checked in two steps: the title and the clear dimming straight after SetUp, the header's resting
// place after one more second.
TEST_F(ScreenFramework, StartUpShowsOnlyTheTitleWithTheHeaderOffScreenAndNoDimming) {
  auto s = State();
  EXPECT_EQ(s["layer"], "TopLayer");
  EXPECT_EQ(s["prevLayer"], "");
  for (auto& [name, go] : layers().layers()) EXPECT_EQ(go->activeSelf(), name == "TopLayer") << name;
  EXPECT_EQ(layers().layers().size(), 9u);
  EXPECT_EQ(ui().dialogs().size(), 12u);  // with the ending
  EXPECT_EQ(s["overFade"]["enabled"], false);
  game->Advance(1);
  s = State();
  // The header's own parking slide (over the dialog time, 0.3 s) ends after the hiding slide
  // to 725 (over the header time, 0.2 s), so it rests parked at -2000.
  EXPECT_EQ(s["header"]["state"], "parked");
  EXPECT_TRUE(s["dialogs"].empty());
  // Every dialog object is hidden until its first opening; the trap panel is only parked.
  for (auto& [name, panel] : s["dialogStates"].items())
    EXPECT_EQ(panel["state"], name == "TrapDialog" ? "parked" : "hidden") << name;
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ScreenFramework, SetLayerOnTheShownLayerRunsItsInitializeAgainAndRecordsItselfAsPrevious) {
  layers().SetLayer("PlayLayer");
  // Stands in for the play screen's own back action. If the second SetLayer did not run Initialize
  // again, the tap below would set the probe and the play screen would stay.
  bool probe = false;
  ui().CallbackBtnBack = [&probe] { probe = true; };
  layers().SetLayer("PlayLayer");
  EXPECT_TRUE(LayerShown("PlayLayer"));
  EXPECT_EQ(layers().LayerNanme, "PlayLayer");
  EXPECT_EQ(layers().PrevLayerName, "PlayLayer");
  // Initialize ran again: the play screen's own back callback replaced the probe.
  ShowHeader();
  EXPECT_TRUE(Tap(std::string(HEADER) + "/btn_back"));
  game->Frames(1);
  EXPECT_FALSE(probe);
  EXPECT_EQ(layers().LayerNanme, "StageSelectLayer");
}

// The history is one entry deep and going back does not swap it. After title, case list and play
// screen, the first BackLayer shows the case list and leaves the case list as previous, so the
// second leads there again, neither forward to the play screen nor back to the title.
TEST_F(ScreenFramework, BackLayerTwiceShowsTheSamePreviousLayerBothTimes) {
  layers().SetLayer("StageSelectLayer");
  layers().SetLayer("PlayLayer");
  for (int i = 0; i < 2; ++i) {
    layers().BackLayer();
    EXPECT_EQ(layers().LayerNanme, "StageSelectLayer");
    EXPECT_EQ(layers().PrevLayerName, "StageSelectLayer");
    EXPECT_TRUE(LayerShown("StageSelectLayer"));
    EXPECT_FALSE(LayerShown("PlayLayer"));
    EXPECT_FALSE(LayerShown("TopLayer"));
  }
}

TEST_F(ScreenFramework, ANameThatIsNoLayerLogsOneErrorAndKeepsTheShownScreen) {
  layers().SetLayer("StageSelectLayer");
  layers().SetLayer("KeyLayer");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("KeyLayer"), std::string::npos);
  EXPECT_TRUE(LayerShown("StageSelectLayer"));
  EXPECT_EQ(layers().LayerNanme, "StageSelectLayer");
  // Still the title from the first, valid call: the refused name did not touch the history either.
  EXPECT_EQ(layers().PrevLayerName, "TopLayer");
}

// The header slides over the dialog manager's own time until the first cross-fade sets
// 0.25 s; the scene's time is 0.2 s (12 frames), the cross-fade's 15 frames.
TEST_F(ScreenFramework, TheHeaderMovesOverTheStartingTimeUntilTheFirstCrossFadeThenOverAQuarterSecond) {
  // Lets the start-up movement of the header finish, so that the frames counted below belong to
  // the new slide alone.
  game->Advance(1);
  ASSERT_FLOAT_EQ(ui().HeaderDispTime, 0.2f);
  ui().IsHeader = true;
  // 0.2 s at 60 frames a second is 12 frames: after 11 the header is still on its way, and the
  // twelfth puts it exactly in place.
  game->Frames(11);
  EXPECT_NE(HeaderY(), UIManager::HEADER_SHOWN_Y);
  game->Frames(1);
  EXPECT_EQ(HeaderY(), UIManager::HEADER_SHOWN_Y);

  layers().ChangeLayer("StageSelectLayer", true);
  game->Advance(1);
  EXPECT_FLOAT_EQ(ui().HeaderDispTime, 0.25f);
  // The new time applies to slides started after the cross-fade. 0.25 s is 15 frames, so the
  // header is still moving after 14.
  ui().IsHeader = false;
  game->Frames(14);
  EXPECT_NE(HeaderY(), UIManager::HEADER_HIDDEN_Y);
  game->Frames(1);
  EXPECT_EQ(HeaderY(), UIManager::HEADER_HIDDEN_Y);
}

// One row for ChangeLayer: the header's state before the call, the flag passed to it, and the
// height at which the header must come to rest.
struct HeaderCase {
  bool shownBefore;
  bool dispHeader;
  float expectedY;
};

TEST_F(ScreenFramework, ChangeLayerLeavesTheHeaderAsItsFlagSaysWhateverItWasBefore) {
  const HeaderCase cases[] = {
      {true, false, UIManager::HEADER_HIDDEN_Y},
      {false, true, UIManager::HEADER_SHOWN_Y},
      {true, true, UIManager::HEADER_SHOWN_Y},
  };
  // The rows share one game, so each sets the header itself first. From the second row on, the
  // target layer is already the shown one, and the flag must take effect all the same.
  for (const HeaderCase& c : cases) {
    ui().IsHeader = c.shownBefore;
    game->Advance(1);
    layers().ChangeLayer("StageSelectLayer", c.dispHeader);
    game->Frames(1);
    EXPECT_EQ(layers().LayerNanme, "StageSelectLayer");
    game->Advance(1);
    EXPECT_EQ(HeaderY(), c.expectedY) << "shown before " << c.shownBefore << ", flag " << c.dispHeader;
    EXPECT_FALSE(State()["overFade"]["enabled"]);
  }
}

TEST_F(ScreenFramework, TheCrossFadeSwitchesInTheNextUpdateAndItsCoverIsNeverDrawn) {
  layers().ChangeLayer("PlayLayer", true);
  // The call only schedules the switch: until a frame has run, the old layer is still current.
  EXPECT_EQ(layers().LayerNanme, "TopLayer");
  game->Frames(1);
  EXPECT_EQ(layers().LayerNanme, "PlayLayer");
  EXPECT_EQ(layers().PrevLayerName, "TopLayer");
  GameObject* cover = game->probe().Resolve("Canvas/Fade/FadeLayer/bg");
  ASSERT_NE(cover, nullptr);
  // Checked in the same frame as the switch. The cover is already disabled and clear by then, so
  // no drawn frame can contain it.
  EXPECT_FALSE(cover->GetComponent<Image>()->enabled());
  EXPECT_EQ(cover->GetComponent<Image>()->color.a, 0);
}

// The previous layer shows that both switches ran, in the order of the calls: had the first been
// dropped, it would be the title. The header follows the later flag, although the earlier call
// asked for it to be shown.
TEST_F(ScreenFramework, TwoChangeLayersBeforeTheFirstRunsSwitchTwiceInOneUpdateAndTheLaterWins) {
  ShowHeader();
  layers().ChangeLayer("StageSelectLayer", true);
  layers().ChangeLayer("PlayLayer", false);
  game->Frames(1);
  EXPECT_EQ(layers().LayerNanme, "PlayLayer");
  EXPECT_EQ(layers().PrevLayerName, "StageSelectLayer");
  EXPECT_TRUE(LayerShown("PlayLayer"));
  EXPECT_FALSE(LayerShown("StageSelectLayer"));
  game->Advance(1);
  EXPECT_EQ(HeaderY(), UIManager::HEADER_HIDDEN_Y);
}

TEST_F(ScreenFramework, TheHeaderBackButtonRunsTheCallbackTheEnteredLayerInstalled) {
  // The case-file list opened from a play screen with a section selected leads back to it.
  GameManager::Instance()->SelectStageNumber = 0;
  // A section has to be selected before the layers are entered, as the list's back button returns
  // to the play screen in that case.
  GameManager::Instance()->CurrentSection = 0;
  layers().SetLayer("PlayLayer");
  layers().SetLayer("ListLayer");
  ShowHeader();
  struct Step {
    const char* from;
    const char* to;
    float headerY;
  };
  // Each step starts on the screen where the one before it ended. The header stays in place until
  // the title is reached, where it slides away.
  const Step steps[] = {{"ListLayer", "PlayLayer", UIManager::HEADER_SHOWN_Y},
                        {"PlayLayer", "StageSelectLayer", UIManager::HEADER_SHOWN_Y},
                        {"StageSelectLayer", "TopLayer", UIManager::HEADER_HIDDEN_Y}};
  for (const Step& step : steps) {
    ASSERT_EQ(layers().LayerNanme, step.from);
    EXPECT_TRUE(Tap(std::string(HEADER) + "/btn_back")) << step.from;
    game->Advance(1);
    EXPECT_EQ(layers().LayerNanme, step.to);
    EXPECT_EQ(HeaderY(), step.headerY) << step.to;
  }
}

TEST_F(ScreenFramework, TheHeaderListButtonCountsTowardsAnInterstitialAndOpensTheCaseFiles) {
  ShowHeader();
  GameManager* gm = GameManager::Instance();
  // The presses below are compared with absolute counts, so the counter has to start at zero.
  ASSERT_EQ(gm->InterstitialCount, 0);
  State();  // drop the start-up notifications
  // True if the given state reports an interstitial on screen. It takes a state already fetched,
  // so one answer can serve several checks.
  auto interstitialShown = [](const nlohmann::json& state) {
    for (auto& v : state["ads"])
      if (v["format"] == "interstitial" && v["visible"] == true) return true;
    return false;
  };
  EXPECT_TRUE(Tap(std::string(HEADER) + "/btn_list"));
  game->Advance(1);
  auto s = State();
  EXPECT_EQ(gm->InterstitialCount, 1);
  EXPECT_EQ(s["layer"], "ListLayer");
  EXPECT_EQ(s["header"]["state"], "shown");
  EXPECT_FALSE(interstitialShown(s));
  // The server threshold is 2: from the second press on, every press asks for one; the
  // sandbox has one ready, and a press while it covers the screen reaches no button.
  EXPECT_TRUE(Tap(std::string(HEADER) + "/btn_list"));
  game->Advance(1);
  // The second press reaches the threshold of 2. Showing the interstitial does not reset the
  // counter, so the third press, counted as 3, brings one up again.
  EXPECT_EQ(gm->InterstitialCount, 2);
  EXPECT_TRUE(interstitialShown(State()));
  EXPECT_TRUE(Tap("AdCanvas/Interstitial/btn_close"));
  game->Advance(1);  // closed; the next one loads in the sandbox's half second
  EXPECT_FALSE(interstitialShown(State()));
  EXPECT_TRUE(Tap(std::string(HEADER) + "/btn_list"));
  game->Advance(1);
  EXPECT_EQ(gm->InterstitialCount, 3);
  EXPECT_TRUE(interstitialShown(State()));
}

TEST_F(ScreenFramework, TheHeaderSettingsButtonOpensTheSettingsOverTheDimmingAtHalfASecond) {
  ShowHeader();
  EXPECT_TRUE(Tap(std::string(HEADER) + "/btn_config"));
  EXPECT_FLOAT_EQ(ui().DialogDispTime, 0.5f);
  // The slide takes 0.5 s: at 0.45 s the panel is still moving, at 0.55 s it has arrived.
  game->Advance(0.45);
  EXPECT_EQ(DialogState("ConfigDialog"), "sliding");
  game->Advance(0.1);
  auto s = State();
  EXPECT_EQ(s["dialogStates"]["ConfigDialog"]["state"], "shown");
  EXPECT_EQ(s["dialogs"], (nlohmann::json{"ConfigDialog"}));
  EXPECT_EQ(s["overFade"]["enabled"], true);
  EXPECT_FLOAT_EQ(s["overFade"]["alpha"].get<float>(), 0.8f);
  // The dimming takes the taps meant for the screen below.
  EXPECT_FALSE(Tap(std::string(HEADER) + "/btn_list"));
  // The list button counts each press, so a count of zero shows that its action did not run.
  EXPECT_EQ(GameManager::Instance()->InterstitialCount, 0);
}

TEST_F(ScreenFramework, OpeningAnOpenDialogRunsItAgainAndRestartsTheDimming) {
  ui().ShowDialog("HintDialog");
  game->Advance(1);
  ASSERT_EQ(DialogState("HintDialog"), "shown");
  ASSERT_FLOAT_EQ(ui().dialogFade()->color.a, 0.8f);
  ui().ShowDialog("HintDialog");
  game->Frames(1);
  // The dimming stood at 0.8, so a value below 0.1 one frame later means that it started again
  // from clear and did not simply stay up.
  EXPECT_LT(ui().dialogFade()->color.a, 0.1f);
  game->Advance(0.5);
  auto s = State();
  EXPECT_FLOAT_EQ(ui().dialogFade()->color.a, 0.8f);
  EXPECT_EQ(s["dialogStates"]["HintDialog"]["state"], "shown");
  // The dialog is listed once, not once for each opening.
  EXPECT_EQ(s["dialogs"], (nlohmann::json{"HintDialog"}));
}

TEST_F(ScreenFramework, ADialogReopenedWhileSlidingOutEndsOpen) {
  ui().ShowDialog("PoraDialog");
  game->Advance(1);
  // Closed directly with a slide of 0.3 s, which is 18 frames; the three frames below leave it
  // well on its way out.
  UIManager::DialogComponent(ui().dialogs().at("PoraDialog"), "PoraDialog")->CloseWithDimming(0.3f);
  game->Frames(3);
  ASSERT_EQ(DialogState("PoraDialog"), "sliding");
  ui().ShowDialog("PoraDialog");
  // Long enough for the rest of the abandoned slide as well, which must not park the panel after
  // it has been opened again.
  game->Advance(1);
  EXPECT_EQ(DialogState("PoraDialog"), "shown");
}

TEST_F(ScreenFramework, ShowNoAniDialogLeavesTheDimmingEnabledAndClearUntilTheDialogsOwnClose) {
  // Shorter than one frame of about 0.017 s, so the slide is over almost at once.
  ui().DialogDispTime = 0.01f;
  ui().ShowNoAniDialog("NetworkDialog");
  game->Advance(0.5);
  auto s = State();
  EXPECT_EQ(s["dialogStates"]["NetworkDialog"]["state"], "shown");
  // The whole object is compared: the dimming is switched on yet fully clear, as opening without
  // animation starts no fade.
  EXPECT_EQ(s["overFade"], (nlohmann::json{{"enabled", true}, {"alpha", 0.0}}));
  EXPECT_TRUE(Tap("Canvas/Dialogs/NetworkDialog/btn_close"));
  game->Advance(0.5);
  s = State();
  EXPECT_EQ(s["overFade"]["enabled"], false);
  EXPECT_EQ(s["dialogStates"]["NetworkDialog"]["state"], "parked");
  EXPECT_TRUE(s["dialogs"].empty());  // online: the new check finds the network
}

// DialogDispTime belongs to the manager, not to a single dialog. The settings open at 0.5 s, the
// network notice then leaves a much shorter time behind, and the settings close with that one.
TEST_F(ScreenFramework, TheSlideTimeIsSharedSoADialogClosedAfterTheNetworkNoticeLeavesAtOnce) {
  ui().DialogDispTime = 0.5f;
  ui().ShowDialog("ConfigDialog");
  game->Advance(1);
  game->Do({{"cmd", "network"}, {"online", false}});
  GameManager::Instance()->ShowNetworkPopup();
  game->Advance(0.2);
  // Back online before the tap, because closing the notice checks the network again and the notice
  // has to stay closed.
  game->Do({{"cmd", "network"}, {"online", true}});
  EXPECT_TRUE(Tap("Canvas/Dialogs/NetworkDialog/btn_close"));
  game->Advance(0.2);
  ASSERT_EQ(DialogState("NetworkDialog"), "parked");
  EXPECT_TRUE(Tap("Canvas/Dialogs/ConfigDialog/btn_close"));
  // One frame is enough here, where a slide of 0.5 s would need 30.
  game->Frames(1);
  EXPECT_EQ(DialogState("ConfigDialog"), "parked");
}

TEST_F(ScreenFramework, TheTrapPanelSlidesInOverTheDimmingAndItsCloseLiftsBoth) {
  // Setting the flag is the whole request, as with IsHeader; no ShowDialog call is involved.
  ui().IsTrapDialog = true;
  game->Advance(0.5);
  auto s = State();
  EXPECT_EQ(s["dialogStates"]["TrapDialog"]["state"], "shown");
  EXPECT_EQ(s["overFade"]["enabled"], true);
  EXPECT_FLOAT_EQ(s["overFade"]["alpha"].get<float>(), 0.8f);
  EXPECT_TRUE(Tap("Canvas/Dialogs/TrapDialog/btn_close"));
  game->Advance(0.5);
  s = State();
  EXPECT_EQ(s["dialogStates"]["TrapDialog"]["state"], "parked");
  EXPECT_EQ(s["overFade"]["enabled"], false);
}

TEST_F(ScreenFramework, AnUnknownDialogNameChangesNothing) {
  ui().ShowDialog("KeyDialog");
  game->Advance(0.5);
  auto s = State();
  EXPECT_EQ(s["overFade"]["enabled"], false);
  EXPECT_TRUE(s["dialogs"].empty());
  // Counted before the GetDialog call below, so the single error comes from ShowDialog.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(ui().GetDialog("KeyDialog"), nullptr);
}

// A control holds one action at a time. A second registration is refused with an error until
// DeletePointerClick has cleared the first, and the new action then replaces the old one instead
// of joining it.
TEST_F(ScreenFramework, ADialogControlClearedWithDeletePointerClickTakesANewAction) {
  DialogBase* review = ui().GetDialog("ReviewDialog");
  bool probe = false;
  review->SetPointerClick("btn_close", [&probe] { probe = true; });
  ASSERT_EQ(errors.size(), 1u);  // refused: the close is registered already
  review->DeletePointerClick("btn_close");
  review->SetPointerClick("btn_close", [&probe] { probe = true; });
  // Still the one error from the refused attempt: this registration was accepted.
  EXPECT_EQ(errors.size(), 1u);
  ui().ShowDialog("ReviewDialog");
  game->Advance(1);
  EXPECT_TRUE(Tap("Canvas/Dialogs/ReviewDialog/btn_close"));
  game->Advance(1);
  EXPECT_TRUE(probe);
  EXPECT_EQ(DialogState("ReviewDialog"), "shown");  // the old close is gone
}

TEST_F(ScreenFramework, AMissingControlIsLoggedWithItsPath) {
  std::vector<std::string> warnings;
  // A sink of its own, since the fixture's keeps errors and drops warnings. It writes to a local
  // vector, so it is removed before the test ends.
  int warn = Log::AddSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  layers().GetLayer("TopLayer")->SetPointerClick("btn_missing", [] {});
  Log::RemoveSink(warn);
  // Comparing the whole list also proves that nothing else was warned about; the control's path
  // ends the message.
  EXPECT_EQ(warnings, (std::vector<std::string>{"対象のUIが見つかりません.:btn_missing"}));
}

// ---- what the player sees ----

std::string ShotPath(const std::string& name) {
  // Does nothing if the folder exists already, so each test can ask for its path without regard to
  // the others.
  std::filesystem::create_directories(std::string(ZK_BINARY_DIR) + "/screenshots");
  return std::string(ZK_BINARY_DIR) + "/screenshots/" + name + ".png";
}

// The frame as drawn now (offscreen runs draw only when asked).
struct Pixels {
  // The comma operator fixes the order: the frame is drawn first, and its pixels are read
  // afterwards.
  explicit Pixels(UiSystem& ui) : surface((ui.Render(true), ui.target().ReadPixels())) {}
  // The surface is owned here. A copy of this struct would free it a second time, so hand it on by
  // reference.
  ~Pixels() { SDL_FreeSurface(surface); }
  // Brightness 0..765 of the pixel at (x, y) from the top-left.
  int Brightness(int x, int y) const {
    // Pitch counts bytes, so the row is found through a byte pointer before x steps in pixels of
    // 32 bits. The three low bytes are summed and the top one ignored; white gives 3 * 255 = 765.
    // The caller keeps x and y inside the frame.
    Uint32 v = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
    return ((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF);
  }
  SDL_Surface* surface;
};

TEST_F(ScreenFramework, ScreenshotOfTheTitleWithTheHeaderShown) {
  game->Advance(1);
  // Has to be read before the header comes in, as each Pixels keeps the frame of the moment it was
  // made.
  Pixels before(game->ui());
  ShowHeader();
  ASSERT_TRUE(game->Do({{"cmd", "screenshot"}, {"path", ShotPath("title_with_header")}})["ok"]);
  Pixels after(game->ui());
  // The brass line along the header's lower edge now crosses the top of the title.
  EXPECT_NE(before.Brightness(375, 104), after.Brightness(375, 104));
  // A point far below the header is unchanged, so the difference above comes from the header and
  // not from the whole picture.
  EXPECT_EQ(before.Brightness(375, 700), after.Brightness(375, 700));
}

TEST_F(ScreenFramework, ScreenshotOfADialogOverTheDimmingImage) {
  // The banner is drawn over the game and its dimming, as a platform banner is: off here.
  MaxAdManager::Instance()->HideBanner();
  game->Advance(1);
  Pixels plain(game->ui());
  ui().DialogDispTime = 0.5f;
  ui().ShowDialog("ConfigDialog");
  game->Advance(1);
  ASSERT_TRUE(game->Do({{"cmd", "screenshot"}, {"path", ShotPath("dialog_over_dimming")}})["ok"]);
  Pixels dimmed(game->ui());
  // The start plate beside the panel is dimmed; the panel's paper beside its buttons is bright.
  EXPECT_LT(dimmed.Brightness(30, 1020), plain.Brightness(30, 1020));
  // At most half as bright as before: a plain value of 500 allows up to 250. The added 1 lets a
  // pixel that was black already pass, as 0 < 1.
  EXPECT_LT(dimmed.Brightness(375, 1260), plain.Brightness(375, 1260) / 2 + 1);
  EXPECT_GT(dimmed.Brightness(150, 900), 600);
}

TEST_F(ScreenFramework, ScreenshotOfTheClearBurstOverTheClearedScreen) {
  // The cleared screen plays its own burst 0.1 s after opening.
  layers().SetLayer("ClearLayer");
  // With the wait of 0.1 s before it, this lands half a second into the burst, while its particles
  // are still alive.
  game->Advance(0.6);
  ASSERT_TRUE(game->Do({{"cmd", "screenshot"}, {"path", ShotPath("clear_burst")}})["ok"]);
  EXPECT_EQ(State()["particles"], 1);
  game->Advance(3);
  EXPECT_EQ(State()["particles"], 0);
}

}  // namespace

// A notice opened while the start-up parking slide still runs must stay on screen: the
// connectivity check of the first screen comes 0.1 s after start-up.
TEST(ScreenFrameworkStartUp, ANoticeOpenedDuringTheParkingSlideStaysShown) {
  GameHarness game("file://" + std::string(ZK_SOURCE_DIR) + "/content/stages.json");
  // Offline before the first frame runs, so the connectivity check finds no network.
  game.Do({{"cmd", "network"}, {"online", false}});
  game.Frames(1);
  // Called by hand one frame after start-up, while the panels are still sliding to their parking
  // places.
  GameManager::Instance()->CheckNetwork();
  game.Advance(1.0);
  auto s = game.State();
  EXPECT_EQ(s["dialogStates"]["NetworkDialog"]["state"], "shown");
  // The height is checked as well as the state: a parking slide that went on running would carry
  // the panel away from 0.
  EXPECT_EQ(s["dialogStates"]["NetworkDialog"]["y"], 0.0);
}

// Screens and dialogs are found by their names: building the scene stops at an object that
// does not carry the class of its name, and at a name listed twice.
TEST(ScreenFrameworkStartUp, AMisnamedOrRepeatedLayerOrDialogStopsStartUp) {
  // The two lists are JSON arrays pasted unchanged into the scene text; error is the part of the
  // log line that tells the faults apart.
  struct Case {
    const char* fault;
    const char* layers;
    const char* dialogs;
    const char* error;
  };
  // One of the two lists is empty in each row, so the fault under test is the only one the scene
  // can report.
  const Case cases[] = {
      {"misnamed layer", R"(["/A/TitleLayer"])", "[]", "\"TitleLayer\" carries no layer class"},
      {"repeated layer", R"(["/A/TopLayer", "/B/TopLayer"])", "[]", "layer \"TopLayer\" is in the scene twice"},
      {"misnamed dialog", "[]", R"(["/A/Settings"])", "\"Settings\" carries no dialog class"},
      {"repeated dialog", "[]", R"(["/A/ConfigDialog", "/B/ConfigDialog"])",
       "dialog \"ConfigDialog\" is in the scene twice"},
  };
  // The root is shared by the whole process and the scenes below come from temporary folders, so
  // it is kept here and put back after each round.
  const std::string assets = TextAssets::Root();
  for (const Case& c : cases) {
    TempDir root;
    std::filesystem::create_directories(root.file("scene"));
    // Name and class are given separately so that they can disagree: object("TitleLayer",
    // "TopLayer") is an object named TitleLayer that carries the class TopLayer.
    auto object = [](const char* name, const char* type) {
      return std::string(R"({"name":")") + name + R"(","components":[{"type":")" + type + R"("}]})";
    };
    // The object tree is the same for each case and holds all the faults at once, with TopLayer
    // and ConfigDialog under both A and B. Which fault is met depends on the paths listed in the
    // two managers.
    std::ofstream(root.file("scene/main.json"))
        << R"({"objects":[{"name":"A","children":[)" << object("TopLayer", "TopLayer") << ","
        << object("TitleLayer", "TopLayer") << "," << object("ConfigDialog", "ConfigDialog") << ","
        << object("Settings", "ConfigDialog") << R"(]},{"name":"B","children":[)" << object("TopLayer", "TopLayer")
        << "," << object("ConfigDialog", "ConfigDialog") << R"(]},)"
        << R"({"name":"LayerManager","components":[{"type":"LayerManager","_layers":)" << c.layers << "}]},"
        << R"({"name":"UIManager","components":[{"type":"UIManager","_dialogs":)" << c.dialogs << "}]}]}";
    std::vector<std::string> errors;
    int sink = Log::AddSink([&errors](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
    {
      // Declared before the App, so the data folder is removed after the App has been destroyed.
      TempDir data;
      AppConfig config;
      config.assetsFolder = root.path();
      config.dataFolder = data.path();
      config.audio = AppConfig::AudioMode::Silent;
      App app(config);
      EXPECT_FALSE(BuildGameScene(app)) << c.fault;
    }
    // Sink and root are put right before the assertion below, which can leave the test: a sink
    // left behind would write to a vector that no longer exists.
    Log::RemoveSink(sink);
    TextAssets::SetRoot(assets);
    // Exactly one error, so a single fault is not reported a second time further on.
    ASSERT_EQ(errors.size(), 1u) << c.fault << ": " << (errors.empty() ? "" : errors.front());
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.fault << ": " << errors[0];
  }
}
