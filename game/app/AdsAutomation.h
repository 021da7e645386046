#pragma once

class AutomationDriver;

// The ads' part of the automation: the "ads" command that sets a sandbox format's fill,
// latency and display failure, and the state's ad views, ad notifications and the
// advertiser pages opened.
void RegisterAdsAutomation(AutomationDriver& driver);
