#include "engine/platform/BrowserStorageFileOps.h"

#include <emscripten.h>

// The page's flush (web/shell.js) runs one at a time; a write that lands while one runs asks
// for another when it ends, so the last write always reaches the database.
EM_JS(void, zk_storage_flush, (), {
  if (typeof Module.zkFlushStorage === 'function') Module.zkFlushStorage();
});

int BrowserStorageFileOps::Rename(const std::string& from, const std::string& to) {
  int rc = FileOps::Rename(from, to);
  if (rc == 0) Flush();
  return rc;
}

void BrowserStorageFileOps::Flush() { zk_storage_flush(); }
