#pragma once
#include <functional>
#include <string>

// The platform's native yes/no dialog: a title or a message, a yes and a no label, and
// one answer callback. The close label is the platform's label for a dialog with a
// single button; a yes/no dialog does not show it. A phone port implements this with
// the system's alert and returns it from Get(); the desktop draws it in the game
// (DrawnSystemDialog), so the frame loop never blocks while it waits for an answer.
class SystemDialog {
 public:
  struct Request {
    std::string title;
    std::string message;
    std::string yesLabel;
    std::string noLabel;
    std::string closeLabel;
    // An empty noLabel makes a notice with the yes button only.
  };
  using AnswerCallback = std::function<void(bool yes)>;

  virtual ~SystemDialog() = default;
  // Shows the dialog; the callback runs once, on the main thread, with the answer. A
  // request while one is shown replaces it, and the earlier one is answered no.
  virtual void Show(const Request& request, AnswerCallback onAnswer) = 0;
  // The request on screen, or null.
  virtual const Request* Shown() const = 0;
  // Answers the shown dialog as a press on its yes or no button; false when none is shown.
  virtual bool Answer(bool yes) = 0;

  // The dialog service of the current scene (made on first use); null without a scene.
  static SystemDialog* Get();
};
