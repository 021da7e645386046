#pragma once
#include <optional>

#include "engine/platform/SystemDialog.h"
#include "engine/scene/Component.h"

class GameObject;
class Text;

// The desktop's system dialog: a modal panel in the look of a system alert (a dimmed
// screen, a white card with the title, the message and two text buttons), drawn on a
// canvas of its own above the game and the ads. The dimmed screen takes every tap while
// it is shown. It lives in the scene and dies with it, taking any pending callback along.
class DrawnSystemDialog : public Component, public SystemDialog {
 public:
  static constexpr int SORTING_ORDER = 200;

  void Show(const Request& request, AnswerCallback onAnswer) override;
  const Request* Shown() const override;
  bool Answer(bool yes) override;

  // The dialog of the current scene, made on first use; null without a scene.
  static DrawnSystemDialog* Get();

 protected:
  void Awake() override;

 private:
  void Build();

  std::optional<Request> _request;
  AnswerCallback _onAnswer;
  GameObject* _panel = nullptr;
  GameObject* _card = nullptr;
  Text* _title = nullptr;
  Text* _message = nullptr;
  Text* _yes = nullptr;
  Text* _no = nullptr;
};
