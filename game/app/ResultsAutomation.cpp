/*
 * Publishes the texts of the system dialog on show and forwards an answer to it. Both paths fetch
 * the dialog anew and treat a missing dialog object like one that shows nothing.
 */
#include "game/app/ResultsAutomation.h"

#include <stdexcept>

#include "engine/automation/AutomationDriver.h"
#include "engine/platform/SystemDialog.h"

void RegisterResultsAutomation(AutomationDriver& driver) {
  driver.AddStateProvider([](nlohmann::json& s) {
    SystemDialog* dialog = SystemDialog::Get();
    const SystemDialog::Request* r = dialog ? dialog->Shown() : nullptr;
    if (!r) {
      s["systemDialog"] = nullptr;
      return;
    }
    s["systemDialog"] = {{"title", r->title}, {"message", r->message}, {"yes", r->yesLabel}, {"no", r->noLabel}};
  });
  driver.AddCommand("dialog_answer", [](const nlohmann::json& c) -> nlohmann::json {
    SystemDialog* dialog = SystemDialog::Get();
    // Read before the dialog is checked, so a command without yes fails on that first.
    bool yes = c.at("yes").get<bool>();
    if (!dialog || !dialog->Answer(yes)) throw std::runtime_error("no system dialog is shown");
    return nlohmann::json::object();
  });
}
