#pragma once
#include <string>

// The settings of one run, made by main from the command line (or by the test harness)
// and handed to the App, which applies them to the engine's services before the scene is
// built. The game reads what is its own (the content and ad URLs) through App::config().
struct AppConfig {
  enum class AudioMode {
    Device,  // the sound card, falling back to silence when there is none
    Silent,  // sounds end on the game clock without a device (automation, tests)
  };

  std::string assetsFolder = "assets";  // the built-in resources
  std::string dataFolder;               // save file, preferences, logs; empty: the per-user folder
  std::string contentUrl;               // the stage content document; empty: the settings record's
  std::string adUrl;                    // the in-house ad server's query; empty: the settings record's
  AudioMode audio = AudioMode::Device;
  // Links are recorded instead of opened in the desktop's browser (scripted runs).
  bool recordOpenedUrls = false;
  // Shares are recorded instead of put on the desktop's clipboard (scripted runs).
  bool recordShares = false;
};
