/*
 * Runs a small state machine, one step per Update. WaitReady holds until the game has loaded,
 * Enter opens the section and starts Shooting, and the screenshot leads on to Watching. A changed
 * file stamp moves it to Reloading, which enters the section again once a different document is in
 * and its pictures have stopped loading.
 */
#include "game/app/CaseTryout.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "game/content/ContentPictures.h"
#include "game/content/RemoteDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/StageStatus.h"
#include "game/screens/PlayEntry.h"
#include "game/ui/LayerManager.h"

// Both the first entry and each reload come through here. If a manager is absent it returns with
// the phase unchanged, so the next Update tries again.
void CaseTryout::Enter() {
  auto* gm = GameManager::Instance();
  auto* layers = LayerManager::Instance();
  if (!gm || !layers) return;
  // Only a locked record is changed; one with another status keeps it, and a missing or null
  // record is passed over.
  if (_o.caseIndex < static_cast<int>(gm->levelSaveDataList.size()))
    if (auto& record = gm->levelSaveDataList[static_cast<size_t>(_o.caseIndex)];
        record && record->status == static_cast<int>(StageStatus::Lock))
      record->status = static_cast<int>(StageStatus::Open);
  if (layers->LayerNanme != "StageSelectLayer") layers->SetLayer("StageSelectLayer");
  gm->SelectStageName = std::to_string(_o.caseIndex);
  gm->SelectStageNumber = _o.caseIndex;
  gm->CurrentSection = _o.sectionIndex;
  PlayEntry::Start(*this);
  // Reloading compares this pointer with the current one to see that a new document has arrived.
  // Holding the shared pointer also keeps the old document alive, so a new one cannot reuse its
  // address.
  _document = RemoteDataManager::remoteData;
  _phase = Phase::Shooting;
  _at = Time::realtimeSinceStartup;
}

// The result is compared as a whole map, so a file that appears or disappears counts as a change,
// just as a new time does.
std::map<std::string, std::filesystem::file_time_type> CaseTryout::Stamps() const {
  std::map<std::string, std::filesystem::file_time_type> out;
  auto stamp = [&](const std::string& file) {
    std::error_code ec;
    auto t = std::filesystem::last_write_time(file, ec);
    out[file] = ec ? std::filesystem::file_time_type{} : t;
  };
  if (!_o.documentFile.empty()) stamp(_o.documentFile);
  auto* content = RemoteDataManager::InstanceOrNull();
  if (!content || _o.caseIndex >= static_cast<int>(content->GetData().size())) return out;
  std::string beside = std::filesystem::path(_o.documentFile).parent_path().string() + "/" + ContentPictures::FOLDER;
  for (const std::string& path : ContentPictures::Named(content->GetData()[static_cast<size_t>(_o.caseIndex)])) {
    stamp(Resources::FilePath(path, ".png"));
    if (!_o.documentFile.empty()) stamp(beside + "/" + path + ".png");
  }
  return out;
}

void CaseTryout::Update() {
  double now = Time::realtimeSinceStartup;
  auto* gm = GameManager::Instance();
  switch (_phase) {
    case Phase::WaitReady:
      if (gm && gm->LoadDone) {
        auto* content = RemoteDataManager::InstanceOrNull();
        if (!content || _o.caseIndex >= static_cast<int>(content->GetData().size())) {
          Log::Error("try-case: the document has no case " + std::to_string(_o.caseIndex + 1));
          _phase = Phase::Watching;
          return;
        }
        // Taken before the section opens, so an edit made while it opens still differs at the
        // first look.
        _stamps = Stamps();
        Enter();
      }
      break;
    case Phase::Shooting:
      if (now - _at < SHOT_DELAY) break;
      if (_o.screenshot && !_o.shotsDir.empty()) {
        char name[64];
        // Numbers in the name are 1-based: caseIndex 2, sectionIndex 0 and the first shot give
        // case03_section1_01.png. The counter also advances when the write fails.
        std::snprintf(name, sizeof name, "case%02d_section%d_%02d.png", _o.caseIndex + 1, _o.sectionIndex + 1, ++_shots);
        std::string file = _o.shotsDir + "/" + name;
        if (_o.screenshot(file)) Log::Info("try-case: screenshot " + file);
      }
      // Stays -1 until a change is seen, so the first shot logs no time. A change seen at 100 with
      // the shot at 109.2 gives 109.2 - 6 - 100, printed as 3.20.
      if (_changed >= 0)
        Log::Info("try-case: the edit shows in the game " + std::to_string(now - SHOT_DELAY - _changed).substr(0, 4) +
                  " s after it was seen (the screenshot follows " + std::to_string(int(SHOT_DELAY)) + " s later)");
      _phase = Phase::Watching;
      break;
    case Phase::Watching:
      if (!_o.watch || now - _lastLook < LOOK_INTERVAL) break;
      _lastLook = now;
      if (auto stamps = Stamps(); stamps != _stamps) {
        // Stored before the reload, so the same edit does not start a second one, even if the
        // reload times out.
        _stamps = stamps;
        _changed = now;
        Log::Info("try-case: a change was seen; reloading the document and case " + std::to_string(_o.caseIndex + 1) +
                  "'s pictures");
        if (auto* content = RemoteDataManager::InstanceOrNull())
          for (const std::string& path : ContentPictures::Named(content->GetData()[static_cast<size_t>(_o.caseIndex)]))
            Resources::Forget(path);
        if (auto* r = RemoteDataManager::Instance()) r->RetryDownload();
        _phase = Phase::Reloading;
        _at = now;
      }
      break;
    case Phase::Reloading: {
      // The new document is in, and the case's pictures with it.
      if (RemoteDataManager::remoteData == _document) {
        if (now - _at > 30) {
          Log::Warning("try-case: the document was not read again (see the log above); still watching");
          _phase = Phase::Watching;
        }
        break;
      }
      auto* content = RemoteDataManager::InstanceOrNull();
      if (!content || _o.caseIndex >= static_cast<int>(content->GetData().size())) break;
      const Data& data = content->GetData()[static_cast<size_t>(_o.caseIndex)];
      // Only Loading holds the entry back; a case whose pictures are missing is still entered.
      if (ContentPictures::StateOf(data) == ContentPictures::State::Loading) break;
      // The new document may name other pictures than the old one, whose list was used for the
      // first round of forgetting.
      for (const std::string& path : ContentPictures::Named(data)) Resources::Forget(path);
      // The watched files follow from the pictures the document names. Without fresh stamps, a
      // changed list would look like another edit and reload again.
      _stamps = Stamps();
      Enter();
      break;
    }
  }
}
