#pragma once
#include <functional>
#include <optional>
#include <string>

// The game's way of asking a yes/no question: the labels of the three buttons (yes, no,
// close) are set beforehand, then a message is asked and answered once through a callback
// on the main thread. It asks through the platform's SystemDialog (drawn in the game on the
// desktop, so the frame loop never waits).
class NativeDialog {
 public:
  struct Question {
    std::string message;
    std::string yes, no, close;
  };

  static void SetLabel(const std::string& yes, const std::string& no, const std::string& close);
  // A question asked while another is shown replaces it; the earlier one is answered no.
  static void ShowDialog(const std::string& message, std::function<void(bool)> callback);

  // The question on screen, if any.
  static std::optional<Question> Pending();
  // Answers the shown question; false when none is shown.
  static bool Answer(bool yes);

  // Drops the labels (a new run in the same process).
  static void Reset();
};
