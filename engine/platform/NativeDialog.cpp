#include "engine/platform/NativeDialog.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/SystemDialog.h"

namespace {
struct Labels {
  std::string yes = "Yes", no = "No", close = "Close";
};
Labels& CurrentLabels() {
  static Labels labels;
  return labels;
}
}  // namespace

void NativeDialog::SetLabel(const std::string& yes, const std::string& no, const std::string& close) {
  CurrentLabels() = Labels{yes, no, close};
}

void NativeDialog::ShowDialog(const std::string& message, std::function<void(bool)> callback) {
  SystemDialog* dialog = SystemDialog::Get();
  if (!dialog) {
    // Without a scene nothing can be shown; the caller hears no rather than waiting for ever.
    Log::Error("NativeDialog: no scene to ask in: " + message);
    if (callback) callback(false);
    return;
  }
  const Labels& l = CurrentLabels();
  SystemDialog::Request request;
  request.message = message;
  request.yesLabel = l.yes;
  request.noLabel = l.no;
  request.closeLabel = l.close;
  Log::Info("### NativeDialog: " + message);
  dialog->Show(request, [callback = std::move(callback)](bool yes) {
    if (callback) callback(yes);
  });
}

std::optional<NativeDialog::Question> NativeDialog::Pending() {
  SystemDialog* dialog = SystemDialog::Get();
  const SystemDialog::Request* r = dialog ? dialog->Shown() : nullptr;
  if (!r) return std::nullopt;
  return Question{r->message, r->yesLabel, r->noLabel, r->closeLabel};
}

bool NativeDialog::Answer(bool yes) {
  SystemDialog* dialog = SystemDialog::Get();
  return dialog && dialog->Answer(yes);
}

void NativeDialog::Reset() { CurrentLabels() = Labels{}; }
