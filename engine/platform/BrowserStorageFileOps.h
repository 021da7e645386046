#pragma once
#include "engine/platform/FileOps.h"

// The browser build's file calls: the data folder lives in the page's memory, mirrored to
// the browser's IndexedDB. Every finished write (the rename that puts a new file in place)
// sends the folder to the database at once, so closing the tab right after a save loses
// nothing. The mirror itself is set up by the page before the game starts (web/shell.js).
class BrowserStorageFileOps : public FileOps {
 public:
  int Rename(const std::string& from, const std::string& to) override;

  // Sends the data folder to the database now; the page counts the writes still on their way.
  static void Flush();
};
