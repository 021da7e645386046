/*
 * Asks a yes/no question either through SDL's message box, which blocks until it is closed, or by
 * parking it in process-wide state until Answer is called. ShowDialog copies the current labels
 * into the question, so a later SetLabel affects only later questions. On both paths the stored
 * question is cleared before the callback runs, so the callback may ask the next one.
 */
#include "engine/platform/NativeDialog.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Log.h"

namespace {
struct DialogState {
  std::string yes = "Yes", no = "No", close = "Close";
  bool messageBox = false;
  std::optional<NativeDialog::Question> pending;
  std::function<void(bool)> callback;
};
DialogState& State() {
  static DialogState state;
  return state;
}

// Asks through SDL's message box; false when it could not be shown (the question then waits).
bool AskWithMessageBox(const NativeDialog::Question& q, bool& yes) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, q.no.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, q.yes.c_str()},
  };
  SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, nullptr, "", q.message.c_str(), 2, buttons, nullptr};
  int hit = -1;
  if (SDL_ShowMessageBox(&data, &hit) != 0) {
    Log::Warning(std::string("NativeDialog: the message box could not be shown: ") + SDL_GetError());
    return false;
  }
  // Only the yes button has id 1; the no button and the initial -1 both count as no.
  yes = hit == 1;
  return true;
}
}  // namespace

void NativeDialog::SetLabel(const std::string& yes, const std::string& no, const std::string& close) {
  DialogState& s = State();
  s.yes = yes;
  s.no = no;
  s.close = close;
}

void NativeDialog::ShowDialog(const std::string& message, std::function<void(bool)> callback) {
  DialogState& s = State();
  if (s.pending) Log::Warning("NativeDialog: a new question replaces one still waiting: " + s.pending->message);
  Question q{message, s.yes, s.no, s.close};
  Log::Info("### NativeDialog: " + message);
  bool yes = false;
  if (s.messageBox && AskWithMessageBox(q, yes)) {
    // An older question still waiting is dropped with its callback, which is not run.
    s.pending.reset();
    s.callback = nullptr;
    if (callback) callback(yes);
    return;
  }
  s.pending = std::move(q);
  s.callback = std::move(callback);
}

std::optional<NativeDialog::Question> NativeDialog::Pending() { return State().pending; }

bool NativeDialog::Answer(bool yes) {
  DialogState& s = State();
  if (!s.pending) return false;
  auto callback = std::move(s.callback);
  // Clearing after the callback instead would wipe a question that the callback had just asked.
  s.pending.reset();
  s.callback = nullptr;
  Log::Info(std::string("### NativeDialog: answered ") + (yes ? "yes" : "no"));
  if (callback) callback(yes);
  return true;
}

void NativeDialog::UseMessageBox(bool on) { State().messageBox = on; }

// The fresh state also turns the message box off, so a window run has to call UseMessageBox again.
void NativeDialog::Reset() { State() = DialogState{}; }
