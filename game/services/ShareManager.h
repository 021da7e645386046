#pragma once
#include <string>

#include "engine/scene/Routine.h"
#include "engine/scene/SingletonComponent.h"

// Opens the share sheet with a text. The answer screen starts the routine _Share on it
// directly. Placeholder until the share sheet is connected: the text is written to the
// log only.
class ShareManager : public SingletonComponent<ShareManager> {
 public:
  void Share(std::string message);
  Routine _Share(std::string message);
};
