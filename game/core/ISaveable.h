#pragma once
#include <nlohmann/json.hpp>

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

  // False while the object holds nothing of its own to save yet (its state has not been
  // loaded or created in this run): a write then keeps the entry that was read for it,
  // instead of replacing the player's data with start-up defaults.
  virtual bool HasEntryToSave() const { return true; }
  // Whether a stored entry is whole as this object writes it; the reason goes to why when
  // it is not. When the save file's entry is not and the backup's is, the backup's is used.
  virtual bool IsWholeEntry(const nlohmann::json& entry, std::string& why) const {
    (void)entry;
    (void)why;
    return true;
  }
};
