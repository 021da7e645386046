/*
 * Reports the platform's pending yes/no question as state and passes on the answer a command
 * gives. Nothing is cached: each report and each answer asks NativeDialog afresh.
 */
#include "game/app/DialogAutomation.h"

#include <stdexcept>

#include "engine/automation/AutomationDriver.h"
#include "engine/platform/NativeDialog.h"

void RegisterDialogAutomation(AutomationDriver& driver) {
  driver.AddStateProvider([](nlohmann::json& s) {
    auto q = NativeDialog::Pending();
    s["systemDialog"] = q ? nlohmann::json{{"message", q->message}, {"yes", q->yes}, {"no", q->no}, {"close", q->close}}
                          : nlohmann::json(nullptr);
  });
  driver.AddCommand("dialog_answer", [](const nlohmann::json& c) -> nlohmann::json {
    // A missing yes throws from at() before any dialog is touched.
    if (!NativeDialog::Answer(c.at("yes").get<bool>())) throw std::runtime_error("no system dialog is waiting");
    return nlohmann::json::object();
  });
}
