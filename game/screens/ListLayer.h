#pragma once
#include <string>
#include <vector>

#include "engine/sceneio/LayoutFields.h"
#include "game/ui/LayerBase.h"
#include "game/ui/UIManager.h"

class GameObject;

// The case-file list, reached from the header's list button: the player picks one of
// the four kinds of case file and flicks through its pages; the header's back button
// returns to the play screen. The page turns are announced through UIManager.FlickDialog.
class ListLayer : public LayerBase, public LayoutFields {
 public:
  void Create() override;
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;

  void OnPointerBtnBack();
  void FlickRightCallback();
  void FlickLeftCallback();

  // Set in the scene; the screen's logic does not use them.
  std::vector<GameObject*> CaseList, CaseLockList, CaseOpenList;
  std::vector<GameObject*> SiteList, SiteLockList, SiteOpenList;
  std::vector<GameObject*> SuspectList, SuspectLockList, SuspectOpenList;
  std::vector<GameObject*> SpecialList, SpecialLockList, SpecialOpenList;
  UIManager::DialogType _selectDialog = UIManager::DialogType::CaseBackground;
  // Where back leads: the play screen when the list was opened from it with a section to
  // return to, else the case list.
  std::string _backLayer = "PlayLayer";

 private:
  void Select(UIManager::DialogType type);
  static bool SectionSelected();
  // The marks that show the player the kind picked and the page: the highlight over
  // the kind's plate, the kind's name and the page number.
  void ShowSelection();
};
