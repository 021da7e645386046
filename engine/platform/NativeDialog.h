#pragma once
#include <functional>
#include <optional>
#include <string>

// The platform's yes/no dialog: the labels of its three buttons (yes, no, close) are set
// beforehand, then a message is asked with yes and no and answered once through a callback
// on the main thread. A window run asks through the desktop's message box; automation,
// headless runs and tests keep the question waiting until Answer is called. A question asked
// while another still waits replaces it: the earlier one is never answered.
class NativeDialog {
 public:
  struct Question {
    std::string message;
    std::string yes, no, close;
  };

  static void SetLabel(const std::string& yes, const std::string& no, const std::string& close);
  static void ShowDialog(const std::string& message, std::function<void(bool)> callback);

  // The question waiting for an answer, if any.
  static std::optional<Question> Pending();
  // Answers the waiting question; false when none waits.
  static bool Answer(bool yes);

  // true: ask through the desktop's message box (a window run); false: keep questions
  // waiting for Answer.
  static void UseMessageBox(bool on);
  // Drops a waiting question and the labels (a new run in the same process).
  static void Reset();
};
