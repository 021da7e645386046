/*
 * Draws the system's yes/no dialog with the game's own UI objects. Get finds or creates the dialog
 * in the current scene, and Build makes its parts once, hidden. Show fills in the texts, sizes the
 * card around them and reveals the panel; a tap on a button goes to Answer, which hides it and
 * calls back. _request holds a value exactly while a dialog is open, and Show, Shown and Answer
 * all go by it.
 */
#include "engine/platform/DrawnSystemDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
constexpr float CARD_WIDTH = 600;
constexpr float PAD = 44;
// 600 less 44 on either side leaves 512 units for the texts.
constexpr float TEXT_WIDTH = CARD_WIDTH - 2 * PAD;
constexpr float BUTTON_HEIGHT = 96;
constexpr float BUTTON_WIDTH = 180;
const Color ACCENT{0.0f, 0.47f, 0.42f, 1};

Text* AddText(GameObject* parent, const char* name, int size, Color colour, TextAnchor anchor) {
  GameObject* go = parent->CreateChild(name);
  auto* t = go->AddComponent<Text>();
  t->fontSize = size;
  t->color = colour;
  t->alignment = anchor;
  // Texts are no ray targets, so a label does not take the tap meant for its button.
  t->raycastTarget = false;
  return t;
}

// A flat text button at the card's bottom edge, `right` units from its right side.
Text* AddButton(GameObject* card, const char* name, float right, std::function<void()> onClick) {
  GameObject* go = card->CreateChild(name);
  RectTransform& t = go->transform();
  // Anchor and pivot share the card's bottom right corner, so the buttons stay at the bottom edge
  // whatever height Show gives the card.
  t.anchorMin = t.anchorMax = t.pivot = {1, 0};
  t.sizeDelta = {BUTTON_WIDTH, BUTTON_HEIGHT};
  t.anchoredPosition = {-right, 16};
  // Fully transparent: it shows nothing but gives the button an area to tap.
  go->AddComponent<Image>()->color = {1, 1, 1, 0};
  go->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
  Text* label = AddText(go, "label", 32, ACCENT, TextAnchor::MiddleCenter);
  RectTransform& lt = label->gameObject()->transform();
  // Anchors in opposite corners with no extra size stretch the label over the whole button.
  lt.anchorMin = {0, 0};
  lt.anchorMax = {1, 1};
  lt.sizeDelta = {0, 0};
  // Returns the label, not the button: Show sets the caption through it and reaches the button as
  // its parent.
  return label;
}
}  // namespace

// Makes the drawn dialog the one that users of the SystemDialog interface get.
SystemDialog* SystemDialog::Get() { return DrawnSystemDialog::Get(); }

// Returns null when there is no current scene, so callers must check. The dialog belongs to its
// scene; another scene gets its own.
DrawnSystemDialog* DrawnSystemDialog::Get() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  if (auto* existing = scene->FindObjectOfType<DrawnSystemDialog>(true)) return existing;
  GameObject* go = scene->CreateObject("SystemDialog");
  go->transform().sizeDelta = {750, 1334};
  go->AddComponent<CanvasScaler>()->referenceResolution = {750, 1334};
  go->AddComponent<Canvas>()->sortingOrder = SORTING_ORDER;
  return go->AddComponent<DrawnSystemDialog>();
}

void DrawnSystemDialog::Awake() { Build(); }

void DrawnSystemDialog::Build() {
  // Showing and hiding switch this child, while the object that carries the component stays
  // active.
  _panel = gameObject()->CreateChild("panel");
  RectTransform& p = _panel->transform();
  p.anchorMin = {0, 0};
  p.anchorMax = {1, 1};
  p.sizeDelta = {0, 0};
  // The dimmed screen is a ray target: nothing under the dialog takes a tap.
  _panel->AddComponent<Image>()->color = {0, 0, 0, 0.45f};

  _card = _panel->CreateChild("card");
  _card->AddComponent<Image>()->color = {0.98f, 0.98f, 0.98f, 1};
  _title = AddText(_card, "title", 36, {0.1f, 0.1f, 0.1f, 1}, TextAnchor::UpperLeft);
  _message = AddText(_card, "message", 30, {0.3f, 0.3f, 0.3f, 1}, TextAnchor::UpperLeft);
  _yes = AddButton(_card, "btn_yes", 16, [this] { Answer(true); });
  // The yes button covers 16 to 196 units from the right edge, so the no button starts at 196,
  // directly to its left.
  _no = AddButton(_card, "btn_no", 16 + BUTTON_WIDTH, [this] { Answer(false); });
  _panel->SetActive(false);
}

// Only one dialog is open at a time. An open one is answered no before its request and callback
// are overwritten, so its owner still hears back.
void DrawnSystemDialog::Show(const Request& request, AnswerCallback onAnswer) {
  if (_request) {
    Log::Warning("SystemDialog: a new dialog replaces \"" + _request->message + "\", answered no");
    Answer(false);
  }
  _request = request;
  _onAnswer = std::move(onAnswer);
  Log::Info("SystemDialog: shown \"" + (request.title.empty() ? request.message : request.title) + "\"");

  // The card grows with its texts: the title line, the wrapped message, the buttons.
  auto place = [](Text* t, float top, float height) {
    // Everything hangs from the card's top left corner, so `top` is a distance downwards.
    RectTransform& r = t->gameObject()->transform();
    r.anchorMin = r.anchorMax = r.pivot = {0, 1};
    r.sizeDelta = {TEXT_WIDTH, height};
    r.anchoredPosition = {PAD, -top};
  };
  _title->text = request.title;
  _message->text = request.message;
  _title->gameObject()->SetActive(!request.title.empty());
  _message->gameObject()->SetActive(!request.message.empty());
  float y = PAD;
  if (!request.title.empty()) {
    // Placed twice: the first call sets the width at which the text is measured, the second
    // applies the measured height, which is at least one line.
    place(_title, y, 1);
    float h = std::max(_title->preferredHeight(), _title->LineHeight());
    place(_title, y, h);
    y += h + 24;
  }
  if (!request.message.empty()) {
    place(_message, y, 1);
    float h = std::max(_message->preferredHeight(), _message->LineHeight());
    place(_message, y, h);
    y += h + 24;
  }
  // With a title 40 high and a message 70 high, y goes from 44 to 108 to 202, and the card becomes
  // 202 + 96 + 24 = 322 high.
  float height = y + BUTTON_HEIGHT + 24;
  _card->transform().sizeDelta = {CARD_WIDTH, height};
  _yes->text = request.yesLabel;
  _no->text = request.noLabel;
  // A request without a no label is a notice: its one button answers yes.
  _no->gameObject()->parent()->SetActive(!request.noLabel.empty());
  _panel->SetActive(true);
}

// The pointer refers to the dialog's own request, so it must not be kept past the answer.
const SystemDialog::Request* DrawnSystemDialog::Shown() const { return _request ? &*_request : nullptr; }

// Returns false when nothing is open, so a second answer to the same dialog does nothing. The
// request is cleared and the panel hidden before the callback runs; otherwise a dialog opened from
// the callback would be hidden again at once.
bool DrawnSystemDialog::Answer(bool yes) {
  if (!_request) return false;
  Log::Info(std::string("SystemDialog: answered ") + (yes ? "yes" : "no"));
  _request.reset();
  _panel->SetActive(false);
  // The callback may open the next dialog; take it out first.
  AnswerCallback call = std::move(_onAnswer);
  // A moved-from std::function has no guaranteed state, so it is emptied explicitly, and before
  // the call, which may store a new callback here.
  _onAnswer = nullptr;
  if (call) call(yes);
  return true;
}
