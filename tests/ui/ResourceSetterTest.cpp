/*
 * Checks that the skin table's reset gives back the built-in picture names, that folder formats
 * and file names join correctly, and that the game's own scene carries a filled-in table.
 * FullPaths pairs each expected file with the path built from a setter's current fields, so it is
 * only meaningful on a setter whose names should be the built-in ones. The reset test first spoils
 * names, font, target folder and element pointers, then resets, then tells apart what must change
 * from what must stay. The last test starts the whole game through the harness and reads the table
 * it finds in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/app/ResourceSetter.h"
#include "game/dialogs/ConfigDialog.h"
#include "game/screens/TopLayer.h"
#include "tests/support/GameHarness.h"

namespace {

// The full file of every picture of the built-in skin, as the screens' art is laid out.
std::vector<std::pair<std::string, std::string>> FullPaths(const ResourceSetter& s) {
  // Every path below goes through the same join the second test checks, so a broken FullPath shows
  // up as mismatches here too.
  auto f = [](const std::string& path, const std::string& file) { return ResourceSetter::FullPath(path, file); };
  // References, not copies: the pairs are built from what the setter holds at the moment of the
  // call, so call this after the reset.
  auto& t = s._top;
  auto& st = s._StageSelect;
  auto& p = s._play;
  auto& q = s._qanda;
  // The expected file stands first and the setter's value second; the loop that unpacks them
  // relies on this order. Some files are expected twice on purpose: BtnMusic starts as the "on"
  // picture, and BgCover and Bgcount share the picture of their set's Bg. A new picture field
  // needs a row here, or the reset test will not notice that it was missed.
  return {
      {"Image/layer/top/bg.png", f(t.Path, t.Bg)},
      {"Image/layer/top/btn_start.png", f(t.Path, t.StartButton)},
      {"Image/layer/top/btn_review.png", f(t.Path, t.BtnReview)},
      {"Image/layer/top/btn_music_on.png", f(t.Path, t.BtnMusic)},
      {"Image/layer/top/btn_music_on.png", f(t.Path, t.BtnMusic_On)},
      {"Image/layer/top/btn_music_off.png", f(t.Path, t.BtnMusic_Off)},
      {"Image/layer/top/btn_privacy.png", f(t.Path, t.BtnI)},
      {"Image/layer/stage/bg.png", f(st.Path, st.Bg)},
      {"Image/layer/stage/btn_back.png", f(st.Path, st.BtnBack)},
      {"Image/layer/stage/btn_setting.png", f(st.Path, st.BtnConfig)},
      {"Image/layer/stage/header.png", f(st.Path, st.Header)},
      {"Image/layer/stage/open.png", f(st.Path, st.StageOpen)},
      {"Image/layer/stage/lock.png", f(st.Path, st.StageLock)},
      {"Image/layer/stage/clear.png", f(st.Path, st.StageClear)},
      {"Image/layer/stage/icon_open.png", f(st.Path, st.IconOpen)},
      {"Image/layer/stage/icon_close.png", f(st.Path, st.IconLock)},
      {"Image/layer/stage/icon_clear.png", f(st.Path, st.IconClear)},
      {"Image/layer/play/bg.png", f(p.Path, p.Bg)},
      {"Image/layer/play/header.png", f(p.Path, p.Header)},
      {"Image/layer/play/stage_clear.png", f(p.Path, p.StageClear)},
      {"Image/layer/play/btn_back.png", f(p.Path, p.BtnBack)},
      {"Image/layer/play/btn_hint.png", f(p.Path, p.BtnHint)},
      {"Image/layer/play/btn_question.png", f(p.Path, p.BntQuestion)},
      {"Image/layer/play/btn_setting.png", f(p.Path, p.BtnConfig)},
      {"Image/layer/play/touch.png", f(p.Path, p.AnswerIcon)},
      {"Image/layer/result/miss/bg.png", f(s._miss.Path, s._miss.Bg)},
      {"Image/layer/result/miss/btn_close.png", f(s._miss.Path, s._miss.BtnNext)},
      {"Image/layer/result/retry/bg.png", f(s._retry.Path, s._retry.Bg)},
      {"Image/layer/result/retry/btn_again.png", f(s._retry.Path, s._retry.BtnRetry)},
      {"Image/layer/result/retry/btn_list.png", f(s._retry.Path, s._retry.BtnList)},
      {"Image/layer/result/retry/btn_answer.png", f(s._retry.Path, s._retry.BtnAnswer)},
      {"Image/layer/result/clear/bg.png", f(s._clear.Path, s._clear.Bg)},
      {"Image/layer/result/clear/btn_close.png", f(s._clear.Path, s._clear.BtnNext)},
      {"Image/layer/result/next/bg.png", f(s._next.Path, s._next.Bg)},
      {"Image/layer/result/next/btn_list.png", f(s._next.Path, s._next.BtnList)},
      {"Image/layer/result/next/btn_share.png", f(s._next.Path, s._next.BtnShare)},
      {"Image/layer/result/next/btn_next.png", f(s._next.Path, s._next.BtnNext)},
      {"Image/layer/setting/btn_close.png", f(s._trap.Path, s._trap.BtnClose)},
      {"Image/layer/setting/popup.png", f(s._question.Path, s._question.Bg)},
      {"Image/layer/setting/btn_close.png", f(s._question.Path, s._question.BtnClose)},
      {"Image/layer/setting/popup.png", f(s._config.Path, s._config.Bg)},
      {"Image/layer/setting/btn_review.png", f(s._config.Path, s._config.BtnReview)},
      {"Image/layer/setting/btn_music_on.png", f(s._config.Path, s._config.BtnMusic_On)},
      {"Image/layer/setting/btn_music_off.png", f(s._config.Path, s._config.BtnMusic_Off)},
      {"Image/layer/setting/btn_share.png", f(s._config.Path, s._config.BtnShare)},
      {"Image/layer/setting/btn_staff.png", f(s._config.Path, s._config.BtnRecruit)},
      {"Image/layer/setting/btn_close.png", f(s._config.Path, s._config.BtnClose)},
      {"Image/layer/setting/popup.png", f(s._hint.Path, s._hint.Bg)},
      {"Image/layer/setting/popup.png", f(s._hint.Path, s._hint.BgCover)},
      {"Image/layer/setting/btn_see.png", f(s._hint.Path, s._hint.BtnSee)},
      {"Image/layer/setting/btn_close.png", f(s._hint.Path, s._hint.BtnClose)},
      {"Image/layer/review/bg_review.png", f(s._review.Path, s._review.Bg)},
      {"Image/layer/review/btn_review.png", f(s._review.Path, s._review.BtnReview)},
      {"Image/layer/review/btn_nothanks.png", f(s._review.Path, s._review.BtnNotReview)},
      {"Image/layer/setting/popup.png", f(s._offline.Path, s._offline.Bg)},
      {"Image/layer/setting/btn_close.png", f(s._offline.Path, s._offline.BtnClose)},
      {"Image/layer/setting/popup.png", f(s._network.Path, s._network.Bg)},
      {"Image/layer/setting/btn_close.png", f(s._network.Path, s._network.BtnClose)},
      {"Image/layer/qa/bg_review.png", f(q.Path, q.Bg)},
      {"Image/layer/qa/bg_review.png", f(q.Path, q.Bgcount)},
      {"Image/layer/qa/btn_qa.png", f(q.Path, q.BtnAnswer)},
      {"Image/layer/qa/btn_next.png", f(q.Path, q.BtnNext)},
      {"Image/layer/qa/btn_end.png", f(q.Path, q.BtnEnd)},
  };
}

// Spoils a sample of the fields, resets, then compares the whole list, so even sets that were not
// touched are held to the built-in names.
TEST(ResourceSetterTest, ResetDefaultPathPutsBackEveryBuiltInFileAndLeavesTheRestAlone) {
  Scene scene;
  auto* setter = scene.CreateObject("ResourceSetter")->AddComponent<ResourceSetter>();
  // As a scene might have set it up: another skin's names, a font, a target and elements.
  setter->_top.Path = "Skin/top/{0}";
  // Folder and file are both changed, so restoring just one of them still fails: with the folder
  // left alone the result would be "Skin/top/bg.png".
  setter->_top.Bg = "night.png";
  // An empty name must be overwritten as well; a reset that only replaced non-empty names would
  // leave this button without its file.
  setter->_play.BntQuestion = "";
  // Replaces a whole set at once, so each of the six strings FullPaths reads from it has to be put
  // back.
  setter->_qanda = QandAResource{"x/{0}", "a", "b", "c", "d", "e"};
  setter->MainFont = "IPAGothic";
  // From here on the values are ones the reset must not touch; they are compared again after it.
  setter->_targetPath = "Skin/night";
  auto* someImage = reinterpret_cast<Image*>(setter);  // any address: the sets never follow it
  // _playUI and _topUI hold scene elements, while _play and _top hold file names. The same member
  // names occur in both, so a reset that mixed them up would be caught here.
  setter->_playUI.BntQuestion = someImage;
  setter->_topUI.Bg = someImage;

  setter->ResetDefaultPath();

  // EXPECT rather than ASSERT lets one run list every wrong path instead of stopping at the first.
  for (auto& [want, got] : FullPaths(*setter)) EXPECT_EQ(got, want);
  // These four checks are the other half of the contract: font, target folder and element pointers
  // outlive a reset.
  EXPECT_EQ(setter->MainFont, "IPAGothic");
  EXPECT_EQ(setter->_targetPath, "Skin/night");
  EXPECT_EQ(setter->_playUI.BntQuestion, someImage);
  EXPECT_EQ(setter->_topUI.Bg, someImage);
}

// Covers one slot, a repeated slot and none.
TEST(ResourceSetterTest, FullPathFillsEverySlotOfTheFormat) {
  EXPECT_EQ(ResourceSetter::FullPath("Image/layer/top/{0}", "bg.png"), "Image/layer/top/bg.png");
  // Both slots take the name, so a replacement that stopped after the first would give
  // "a/{0}.png".
  EXPECT_EQ(ResourceSetter::FullPath("{0}/{0}.png", "a"), "a/a.png");
  // Without a slot the format comes back unchanged and the file name is dropped, not appended.
  EXPECT_EQ(ResourceSetter::FullPath("no slot", "a"), "no slot");
}

// The game's scene places the skin table with its font, folder and elements.
TEST(ResourceSetterTest, TheGameSceneCarriesTheTableWithItsElements) {
  // The checks below look only at scene objects, so the test does not need any stage content.
  GameHarness game("file:///nonexistent/stages.json");
  auto* skin = game.app().scene().FindObjectOfType<ResourceSetter>(true);
  // ASSERT is used for pointers that later lines follow, so a missing one ends the test instead of
  // crashing it.
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->MainFont, "IPAGothic");
  EXPECT_NE(skin->_topUI.TopLayer, nullptr);
  ASSERT_NE(skin->_topUI.BtnStart, nullptr);
  // A non-null pointer alone could be wired to the wrong element; the object's name shows that it
  // is the intended button.
  EXPECT_EQ(skin->_topUI.BtnStart->gameObject()->name(), "btn_start");
  EXPECT_NE(skin->_configUI.Dialog, nullptr);
  ASSERT_NE(skin->_offlineUI.BtnClose, nullptr);
  EXPECT_EQ(skin->_offlineUI.BtnClose->gameObject()->name(), "btn_close");
  EXPECT_EQ(skin->_play.Path, "Image/layer/play/{0}");  // resource sets keep the built-in names
}

}  // namespace
