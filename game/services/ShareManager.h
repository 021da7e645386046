#pragma once
#include <optional>
#include <string>

#include "engine/scene/SingletonComponent.h"

// Opens the share sheet with a text and the app's link (the content's ShareLink). The
// settings dialog calls Share; screens that run routines themselves start _Share on this
// manager. No message (nullopt) shares the default text with the hashtag; an empty one
// shares the empty text.
class ShareManager : public SingletonComponent<ShareManager> {
 public:
  static constexpr const char* DEFAULT_TEXT = "あなたのレビューで事件は早期解決する";
  static constexpr const char* HASHTAG = "#Zuiketsu";
  static constexpr float SHARE_DELAY = 1.0f;

  void Share(std::optional<std::string> message);
  Routine _Share(std::optional<std::string> message);

  // The default text: DEFAULT_TEXT, a tab, a space, the hashtag, a space, the store link.
  static std::string DefaultText();
};
