/*
 * Keeps the scheduled reminders as a JSON list on disk, with no copy in memory. Register and
 * Initialize read the list through Pending, change it and hand the whole of it to Write, which
 * replaces the file. Initialize splits the list by the current second: what is due goes to the
 * desktop notifier, the rest is written back. A read failure comes out as an empty list, a write
 * failure as a logged warning.
 */
#include "engine/platform/ReminderFile.h"

#include <chrono>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/SafeFile.h"

namespace {
long long NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// False means JSON of the wrong shape, while a field of the wrong type throws from value().
// Pending turns both into an empty list, so entries already pushed to `out` are dropped with the
// rest.
bool Parse(const std::string& text, std::vector<ReminderFile::Reminder>& out) {
  nlohmann::json j = BoundedJson::Parse(text);  // throws on a text that is not JSON
  if (!j.is_object() || !j.contains("reminders") || !j["reminders"].is_array()) return false;
  for (const auto& r : j["reminders"]) {
    if (!r.is_object()) return false;
    ReminderFile::Reminder reminder;
    // An absent key takes its default: an entry without "fire_at" gets 0 and so counts as due at
    // the next Initialize.
    reminder.fireAt = r.value("fire_at", 0LL);
    reminder.delay = r.value("delay", 0);
    reminder.title = r.value("title", "");
    reminder.message = r.value("message", "");
    out.push_back(std::move(reminder));
  }
  return true;
}
}  // namespace

std::unique_ptr<LocalNotifications> LocalNotifications::Create() { return std::make_unique<ReminderFile>(); }

std::string ReminderFile::Path() { return DataDirectory::Path() + "/" + FILE_NAME; }

void ReminderFile::Initialize() {
  Log::Info("Local notifications: kept in " + Path());
  std::vector<Reminder> pending = Pending();
  const long long now = NowSeconds();
  std::vector<Reminder> kept;
  int shown = 0;
  bool stop = false;
  for (const Reminder& r : pending) {
    // With now at 1000, a reminder for 1000 is due and one for 1001 is kept. Once a Show has
    // failed, `stop` sends all later entries here too, in their old order.
    if (stop || r.fireAt > now) {
      kept.push_back(r);
      continue;
    }
    std::string why;
    DesktopNotifier::Result result = DesktopNotifier::Show(APP_NAME, r.title, r.message, &why);
    if (result == DesktopNotifier::Result::Shown) {
      ++shown;
      continue;
    }
    // The bus or the service is missing: the rest would fail the same way.
    Log::Info("Local notifications: the reminders that came due stay in " + std::string(FILE_NAME) + ": " + why);
    kept.push_back(r);
    stop = true;
  }
  // Nothing left the list, so the file already holds what `kept` does.
  if (shown == 0) return;
  if (Write(kept)) Log::Info("Local notifications: " + std::to_string(shown) + " reminder(s) shown on the desktop");
}

void ReminderFile::OpenAppSetting() { Log::Info("Local notifications: this desktop has no notification settings to open"); }

std::vector<ReminderFile::Reminder> ReminderFile::Pending() {
  std::string text, error;
  if (!SafeFile::Exists(Path())) return {};
  std::vector<Reminder> reminders;
  try {
    // Thrown so that the one handler below takes this failure together with whatever Parse throws.
    if (!SafeFile::ReadAll(Path(), text, &error)) throw std::runtime_error(error);
    if (!Parse(text, reminders)) throw std::runtime_error("not a reminder list");
  } catch (const std::exception& e) {
    Log::Warning(std::string("Local notifications: ") + FILE_NAME + " cannot be read (" + e.what() +
                 "); it starts afresh");
    return {};
  }
  return reminders;
}

void ReminderFile::Register(int delayTime, const std::string& message, const std::string& title) {
  std::vector<Reminder> reminders = Pending();
  // The fields go in declaration order, title before message, the reverse of the parameters. At
  // second 1000 a delay of 60 gives a fireAt of 1060.
  reminders.push_back({NowSeconds() + delayTime, delayTime, title, message});
  if (Write(reminders))
    Log::Info("Local notifications: \"" + title + "\" in " + std::to_string(delayTime) + " s");
}

void ReminderFile::CancelAll() {
  // Without this check, cancelling with no file there would create one holding an empty list.
  if (!SafeFile::Exists(Path())) return;
  if (Write({})) Log::Info("Local notifications: every reminder cancelled");
}

bool ReminderFile::Write(const std::vector<Reminder>& reminders) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& r : reminders)
    list.push_back({{"fire_at", r.fireAt}, {"delay", r.delay}, {"title", r.title}, {"message", r.message}});
  nlohmann::json doc = {{"reminders", list}};
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  SafeFile::Result result = SafeFile::WriteAtomically(Path(), doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (!result.ok) Log::Warning("Local notifications: cannot write " + Path() + " (" + result.error + ")");
  return result.ok;
}
