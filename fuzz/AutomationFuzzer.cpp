// One automation command line, as the driver reads it from standard input, run against the
// real game booted once in-process (headless, on the virtual clock, the sample content,
// links and shares recorded, no ad server). Every command is the game's own, except four
// the harness stands in for after their arguments are read as the real ones read them:
// "advance" and "settle" run at most two frames (a line may ask for an hour of frames),
// "quit" ends nothing (the game stays up for the next line), and "screenshot" draws the
// frame but writes no file (a line names any path). A "resize" is undone after its line.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/UiSystem.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/CommandArgs.h"
#include "fuzz/support/FuzzEnvironment.h"
#include "tests/support/GameHarness.h"

namespace {
constexpr int kWidth = 750;
constexpr int kHeight = 1334;
constexpr int kMostFrames = 2;

std::unique_ptr<GameHarness>& Game() {
  static std::unique_ptr<GameHarness> game;
  return game;
}

void Boot() {
  auto game = std::make_unique<GameHarness>("file://" + FuzzEnvironment::SourceFile("content/stages.json"),
                                            FuzzEnvironment::DataDir(), kWidth, kHeight);
  game->FramesUntilContent();
  game->Advance(1.1);  // the readiness check accepts the content and loads the progress
  AutomationDriver& driver = game->driver();
  App& app = game->app();
  UiSystem& ui = game->ui();
  driver.AddCommand("advance", [&app](const nlohmann::json& c) -> nlohmann::json {
    double seconds = CommandArgs::Number(c, "seconds", 0, 3600, 0);
    int frames = CommandArgs::Int(c, "frames", 0, 216000, static_cast<int>(std::lround(seconds * 60.0)));
    app.Advance(std::min(frames, kMostFrames));
    return {{"frames", frames}};
  });
  driver.AddCommand("settle", [&app](const nlohmann::json& c) -> nlohmann::json {
    CommandArgs::Number(c, "timeout", 0, 3600, 10);
    app.Advance(1);
    return {{"frames", 1}};
  });
  driver.AddCommand("quit", [](const nlohmann::json&) -> nlohmann::json { return nlohmann::json::object(); });
  driver.AddCommand("screenshot", [&ui](const nlohmann::json& c) -> nlohmann::json {
    std::string path = c.at("path").get<std::string>();
    ui.Render(true);
    return {{"path", path}, {"width", ui.width()}, {"height", ui.height()}};
  });
  Game() = std::move(game);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzEnvironment::Setup();
  Boot();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The driver reads one line at a time and skips blank ones.
  std::string line = FuzzEnvironment::AsText(data, size);
  line = line.substr(0, line.find('\n'));
  if (line.find_first_not_of(" \t\r") == std::string::npos) return 0;
  GameHarness& game = *Game();
  game.driver().ExecuteLine(line);
  if (game.ui().width() != kWidth || game.ui().height() != kHeight) game.ui().Resize(kWidth, kHeight);
  return 0;
}
