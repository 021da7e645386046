#include "engine/automation/UiCommands.h"

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/UiSystem.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/CommandArgs.h"
#include "engine/automation/UiCheck.h"
#include "engine/automation/UiProbe.h"
#include "engine/core/Log.h"

namespace {
// A path wins over x and y when both are given. Either way the result is in reference coordinates,
// as the probe's pointer steps expect.
Vector2 PointOf(const nlohmann::json& c, UiProbe& probe) {
  if (c.contains("path")) {
    auto info = probe.Find(c.at("path").get<std::string>());
    if (!info.exists) throw std::invalid_argument("no object at " + c.at("path").get<std::string>());
    return info.reference.center();
  }
  return CommandArgs::Point(c);
}

nlohmann::json RectJson(const Rect& r) { return {{"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}}; }
}  // namespace

void RegisterUiCommands(AutomationDriver& driver, UiSystem& ui) {
  if (!ui.input()) {
    Log::Error("RegisterUiCommands: the UI is not attached to a scene; no UI commands");
    return;
  }
  auto probe = std::make_shared<UiProbe>(*ui.input());
  App& app = driver.app();
  driver.AddCommand("tap", [probe, &app](const nlohmann::json& c) -> nlohmann::json {
    bool hit = probe->TapObject(c.at("path").get<std::string>());
    app.Advance(1);
    return {{"hit", hit}};
  });
  // Pointer steps at a point, each followed by one frame so the event system sees them.
  using Step = void (UiProbe::*)(Vector2);
  const std::pair<const char*, std::vector<Step>> steps[] = {
      {"tap_at", {&UiProbe::PointerDown, &UiProbe::PointerUp}},
      {"press", {&UiProbe::PointerDown}},
      {"move", {&UiProbe::PointerMove}},
      {"release", {&UiProbe::PointerUp}},
  };
  // The steps are captured through an initializer: a structured binding cannot be captured
  // by name before C++20 compilers caught up (clang 14 and 15 refuse it).
  for (const auto& [name, stepCalls] : steps)
    driver.AddCommand(name, [probe, &app, calls = stepCalls](const nlohmann::json& c) -> nlohmann::json {
      Vector2 p = PointOf(c, *probe);
      for (Step call : calls) ((*probe).*call)(p);
      app.Advance(1);
      return nlohmann::json::object();
    });
  driver.AddCommand("find", [probe](const nlohmann::json& c) -> nlohmann::json {
    auto info = probe->Find(c.at("path").get<std::string>());
    nlohmann::json a = {{"exists", info.exists}};
    if (!info.exists) return a;
    a["active"] = info.activeInHierarchy;
    a["rect"] = RectJson(info.reference);
    a["window"] = RectJson(info.windowPixels);
    a["text"] = info.text;
    a["picture"] = info.picture;
    a["alpha"] = info.alpha;
    return a;
  });
  driver.AddCommand("screenshot", [&ui](const nlohmann::json& c) -> nlohmann::json {
    std::string path = c.at("path").get<std::string>();
    ui.Render(true);
    if (!ui.Screenshot(path)) throw std::runtime_error("cannot write " + path);
    return {{"path", path}, {"width", ui.width()}, {"height", ui.height()}};
  });
  // A key as the player presses it, by its SDL name ("Escape", "Return", "Space", "F11"),
  // with Alt held when "alt" is true; one frame runs, in which the key acts.
  driver.AddCommand("key", [&ui, &app](const nlohmann::json& c) -> nlohmann::json {
    std::string name = c.at("key").get<std::string>();
    SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) throw std::invalid_argument("\"key\" is not a key name: " + name);
    bool alt = c.contains("alt") ? c.at("alt").get<bool>() : false;
    ui.TakeKeyPresses();
    ui.PressKey({int(key), alt});
    app.Advance(1);
    auto pressed = ui.TakeKeyPresses();
    return {{"pressed", pressed.empty() ? nlohmann::json() : nlohmann::json(pressed.front())},
            {"fullScreen", ui.fullScreen()}};
  });
  // What does not fit on screen now (UiCheck, then the game's own rules); runs no frame.
  driver.AddCommand("ui_check", [probe, &ui, &driver](const nlohmann::json&) -> nlohmann::json {
    nlohmann::json findings = nlohmann::json::array();
    for (const auto& f : UiCheck(*ui.input()).Run())
      findings.push_back({{"kind", f.kind}, {"path", f.path}, {"detail", f.detail}});
    for (const auto& rule : driver.checkRules()) rule(findings);
    return {{"findings", findings}};
  });
  driver.AddCommand("resize", [&ui, &app](const nlohmann::json& c) -> nlohmann::json {
    int width = CommandArgs::Int(c, "width", UiSystem::MIN_SIDE, UiSystem::MAX_SIDE);
    ui.Resize(width, CommandArgs::Int(c, "height", UiSystem::MIN_SIDE, UiSystem::MAX_SIDE));
    app.Advance(1);
    return {{"width", ui.width()}, {"height", ui.height()}};
  });
}
