#pragma once

// Registers the in-house ad's scene types (AdManager, KZADCodeManager) and the methods its
// layout binds and its messages name, before the scene files load.
void RegisterHouseAdTypes();
