#pragma once
#include <string>

#include "game/core/SaveDictionary.h"
#include "game/core/SaveValue.h"

// An object that keeps an entry in the save file. It registers with SaveManager, which
// asks it for its entry at every write and hands it back the parsed entry on load.
// Destroying it takes it off the store's list, so the store never asks a dead object.
class ISaveable {
 public:
  virtual ~ISaveable();

  // The entry's key in the save file; unique among the registered objects.
  virtual std::string SaveId() const = 0;
  // Builds the entry now; writes nothing.
  virtual SaveDictionary Save() = 0;
};
