#pragma once

class AutomationDriver;

// The platform yes/no dialog's part of the automation: the "systemDialog" state (the
// waiting question's message and labels, or null) and the command dialog_answer, which
// answers it as the player would.
void RegisterDialogAutomation(AutomationDriver& driver);
