#pragma once

class AutomationDriver;

// The result screens' part of the automation: the "systemDialog" state (the shown
// system yes/no dialog's texts, or null) and dialog_answer, which answers it as a press
// on its yes or no button.
void RegisterResultsAutomation(AutomationDriver& driver);
