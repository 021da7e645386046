#pragma once
#include <optional>
#include <string>
#include <vector>

// The platform's share sheet: shares a text together with a link, or a text alone. Opening
// it may fail, which raises std::runtime_error. The desktop back end puts the text (and
// the link on the line below it) on the clipboard and shows a short notice in the game
// window; automation and tests record the share instead of touching the desktop's
// clipboard, and may make the next attempts fail.
class ShareSheet {
 public:
  struct Attempt {
    std::string text;
    std::optional<std::string> link;  // none when the text was shared alone
    bool ok = false;
    std::string error;  // why it failed
  };

  static constexpr const char* NOTICE_TEXT = "クリップボードにコピーしました";

  static void Share(const std::string& text, const std::string& link);
  static void Share(const std::string& text);

  static void SetRecording(bool recording);
  // The next `times` attempts fail with this error (tests and automation).
  static void FailNext(int times, const std::string& error = "share sheet unavailable");
  // Attempts since the last call, oldest first.
  static std::vector<Attempt> TakeAttempts();
  // The last attempt that succeeded in this run.
  static std::optional<Attempt> LastShared();
  static void Reset();

 private:
  static void Open(const std::string& text, const std::optional<std::string>& link);
};
