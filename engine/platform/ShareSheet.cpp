/*
 * Both Share overloads run through Open, which delivers the text or only records it, stores the
 * attempt, and then either throws or shows the notice. The recording switch, the planned failures
 * and the history sit in one static SheetState, which the remaining methods set, read or empty.
 */
#include "engine/platform/ShareSheet.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/ShareTarget.h"
#include "engine/platform/SystemNotice.h"

namespace {
struct SheetState {
  bool recording = false;
  int failures = 0;
  std::string failure;
  std::vector<ShareSheet::Attempt> attempts;
  std::optional<ShareSheet::Attempt> last;
};
SheetState& State() {
  static SheetState state;
  return state;
}
// Attempts nobody takes are dropped past this many.
constexpr size_t kMaxKept = 64;

}  // namespace

void ShareSheet::Share(const std::string& text, const std::string& link) { Open(text, link); }
void ShareSheet::Share(const std::string& text) { Open(text, std::nullopt); }

void ShareSheet::Open(const std::string& text, const std::optional<std::string>& link) {
  SheetState& s = State();
  Attempt attempt{text, link, false, ""};
  // Stays true while recording, so the notice appears then too, as after a clipboard copy.
  bool onClipboard = true;
  try {
    // After FailNext(2), two attempts throw here before reaching Deliver, and the third goes
    // through.
    if (s.failures > 0) {
      --s.failures;
      throw std::runtime_error(s.failure);
    }
    std::string content = link && !link->empty() ? text + "\n" + *link : text;
    if (!s.recording) onClipboard = ShareTarget::Deliver(content);
    attempt.ok = true;
  } catch (const std::exception& e) {
    attempt.error = e.what();
  }
  // With 64 attempts held, the oldest makes room. Storing comes before the throw below, so
  // TakeAttempts reports failures as well.
  if (s.attempts.size() >= kMaxKept) s.attempts.erase(s.attempts.begin());
  s.attempts.push_back(attempt);
  if (!attempt.ok) {
    Log::Warning("Share sheet: could not share (" + attempt.error + ")");
    throw std::runtime_error(attempt.error);
  }
  s.last = attempt;
  Log::Info(std::string("Share sheet: shared ") + (link ? "text and link" : "text") + (s.recording ? " (recorded)" : ""));
  // A platform share sheet shows itself; the clipboard needs the game's word.
  if (onClipboard) SystemNotice::Show(NOTICE_TEXT);
}

void ShareSheet::SetRecording(bool recording) { State().recording = recording; }

void ShareSheet::FailNext(int times, const std::string& error) {
  State().failures = times;
  State().failure = error;
}

std::vector<ShareSheet::Attempt> ShareSheet::TakeAttempts() {
  std::vector<Attempt> out;
  out.swap(State().attempts);
  return out;
}

std::optional<ShareSheet::Attempt> ShareSheet::LastShared() { return State().last; }

// Recording outlives the reset, so a run that records does not start touching the clipboard.
void ShareSheet::Reset() {
  bool recording = State().recording;
  State() = SheetState{};
  State().recording = recording;
}
