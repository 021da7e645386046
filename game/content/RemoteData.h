#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/content/Data.h"
#include "game/content/Status.h"
#include "game/content/Trap.h"

// The root of the stage content document, owned by the content manager for the whole run.
// Only the members whose absence changes behaviour can be absent: Data_a (the Android case
// list, used whenever present, even empty), Status (a document without it is not accepted)
// and StatusAndroid (the status block every switch reader uses). The other lists read as
// empty when the document leaves them out or sets them to null.
struct RemoteData {
  std::string Prologue;
  std::vector<::Data> Data;
  std::optional<std::vector<::Data>> Data_a;
  std::optional<::Status> Status;
  std::optional<::Status> StatusAndroid;
  std::vector<::Trap> Trap;
  std::vector<::Trap> TrapAndroid;
};
