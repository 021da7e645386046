#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/SingletonComponent.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/ui/ModelManager.h"
#include "game/ui/WriteOnly.h"

class DialogBase;
class GameObject;
class Header;
class Image;
class Text;

// Owner of the dialogs, the header bar, the trap pop-up panel and the dimming images:
// opens dialogs by name with or without dimming, slides the header in and out, and holds
// the slide times every dialog and the header use. The start-up calls Initialize once,
// before LayerManager's; screens and dialogs call the rest.
class UIManager : public SingletonComponent<UIManager>, public LayoutFields {
 public:
  enum class DialogType { CaseBackground = 0, SiteCondition = 1, Suspect = 2, Special = 3 };

  static constexpr float HEADER_SHOWN_Y = 609;
  static constexpr float HEADER_HIDDEN_Y = 725;

  // Creates, registers and hides every dialog; header hidden; header and trap panel created.
  void Initialize();
  // Every dialog object carries the dialog class of its name, and each name is there once;
  // otherwise false, with an error line per fault (start-up stops on it).
  bool CheckDialogs() const;
  // Opens the dialog over the dimming image (OverFade to 0.8 over 0.3 s).
  void ShowDialog(const std::string& name);
  // Opens the dialog over an enabled but clear dimming image.
  void ShowNoAniDialog(const std::string& name);
  // Slides the dialog out and fades _dialogFade away. No dialog closes this way: each
  // closes itself (DialogBase::CloseWithDimming).
  void HideDialog(const std::string& name);
  // The dialog component of that name; null (with an error line) when there is none.
  DialogBase* GetDialog(const std::string& dialogname) const;
  // Called by every layer's Initialize; there are no header items to refresh.
  void SetHeaderItem() {}
  // The page turns of the case-file pages report here; nothing on screen changes.
  void FlickDialog(DialogType type, ModelManager::FlickDirection direction, int num);

  // true: the header's local y to 609 (shown), false: to 725 (hidden), over HeaderDispTime.
  WriteOnly<bool> IsHeader{[this](bool on) { MoveHeader(on); }};
  // true: dims and slides the trap panel in; false: slides it out. Over DialogDispTime.
  WriteOnly<bool> IsTrapDialog{[this](bool on) { MoveTrapDialog(on); }};
  // What the header's back button runs from now on.
  WriteOnly<std::function<void()>> CallbackBtnBack{[this](std::function<void()> f) { SetBackCallback(std::move(f)); }};

  Image* OverFade = nullptr;  // full-screen dimming shared by all dialogs
  Text* KeyText = nullptr;    // caption of the header's key button
  float HeaderDispTime = 0.25f;
  float DialogDispTime = 0.3f;
  int NowPage = 1;
  int MaxPage = 4;

  void LoadLayoutFields(FieldReader& fields) override;

  // For the automation state and tests.
  const std::map<std::string, GameObject*>& dialogs() const { return _dialogsDictionary; }
  GameObject* header() const { return _header; }
  GameObject* trapDialog() const { return _trapDialog; }
  Image* dialogFade() const { return _dialogFade; }
  // The dialog component on an object: the one registered under `className`.
  static DialogBase* DialogComponent(GameObject* go, const std::string& className);

 private:
  // The opening steps shared by ShowDialog and ShowNoAniDialog: the dimming image's end
  // alpha and duration, and _dialogFade's second fade.
  void Open(const std::string& name, float overFadeAlpha, float overFadeTime, float dialogFadeAlpha,
            float dialogFadeTime);
  void MoveHeader(bool shown);
  void MoveTrapDialog(bool shown);
  void SetBackCallback(std::function<void()> callback);

  std::vector<GameObject*> _dialogs;
  GameObject* _header = nullptr;
  GameObject* _trapDialog = nullptr;
  Image* _dialogFade = nullptr;
  std::map<std::string, GameObject*> _dialogsDictionary;
};
