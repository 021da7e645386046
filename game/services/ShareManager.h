#pragma once
#include <optional>
#include <string>

#include "engine/scene/SingletonComponent.h"

// Opens the share sheet with a text and the app's link. The settings dialog calls Share.
// Placeholder until the share sheet is wired: the text is written to the log only.
class ShareManager : public SingletonComponent<ShareManager> {
 public:
  void Share(std::optional<std::string> message);
};
