#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

struct RemoteData;

// A writer's tryout of one case in a window (scripts/try-case): once the game is ready it opens
// the case if it is locked, enters the section asked for as the case list does, and writes a
// screenshot six seconds later. With watching on it looks at the document file and the case's
// picture files (built in, and in the pictures folder beside the document) twice a second; when
// one changes it downloads the document again, drops the case's pictures so they are read
// anew, enters the section again and logs how long the change took to show. Nothing else of
// the app is reloaded.
class CaseTryout : public Component {
 public:
  struct Options {
    int caseIndex = 0;     // 0-based
    int sectionIndex = 0;  // 0-based
    bool watch = false;
    std::string documentFile;  // the document's file, for watching (a file URL's path)
    std::string shotsDir;
    // Writes what the window shows to a PNG; false when it could not.
    std::function<bool(const std::string&)> screenshot;
  };
  static constexpr double SHOT_DELAY = 6;
  static constexpr double LOOK_INTERVAL = 0.5;

  void Configure(Options options) { _o = std::move(options); }
  void Update() override;

 private:
  enum class Phase { WaitReady, Shooting, Watching, Reloading };
  void Enter();
  // The modification times of the watched files; a file that is missing counts as time 0.
  std::map<std::string, std::filesystem::file_time_type> Stamps() const;

  Options _o;
  Phase _phase = Phase::WaitReady;
  double _at = 0;         // real time of the phase's start
  double _changed = -1;   // real time the last change was seen
  double _lastLook = 0;
  int _shots = 0;
  std::map<std::string, std::filesystem::file_time_type> _stamps;
  std::shared_ptr<RemoteData> _document;  // the document the section was entered on
};
