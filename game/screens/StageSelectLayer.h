#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/core/StageStatus.h"
#include "game/ui/LayerBase.h"

class Image;
class RectTransform;
class Text;

// The case list: one item per case of the content document with its number, title,
// picture and state icon (open, cleared, locked), and the solved-sections counter.
// A tap on an open or cleared case starts it on the play screen at its first section;
// its back buttons return to the title. Reached from the play, answer and retry screens.
class StageSelectLayer : public LayerBase, public LayoutFields {
 public:
  // The short notice a tap on a locked case shows.
  static constexpr const char* LOCKED_NOTICE = "前の事件を解決すると開きます";
  using StageStatus = ::StageStatus;
  static constexpr const char* CANVAS_SCROLLVIEW_PATH = "ScrollView/Viewport/Content/";
  // The title of a case whose pictures are still being fetched.
  static constexpr const char* LOADING_TEXT = "読み込み中…";

  void Create() override;
  void Initialize() override;
  void LoadLayoutFields(FieldReader& fields) override;
  // Refreshes the items when pictures that come with the content arrive or fail.
  void Update() override;

  // Builds one item per case from the template, once per run.
  void CreateList();
  void OnPointerClickBtnListItem(const std::string& itemName);
  void OnPointerBtnBack();
  void OnPointerBtnConfig();

  RectTransform* _contentRectTransform = nullptr;
  std::string Listitem;  // the item template
  Image* _selectImage = nullptr;
  Text* _clearText = nullptr;
  int _stageNum = 30;
  bool _isFirstCreateDone = false;
  Color _openColor{0, 0, 0, 1};
  Color _clearColor{0, 0, 0, 1};
  Color _closeColor{0, 0, 0, 1};
  // Distance between two items, top to top, in reference units (layout).
  float _itemSpacing = 196;
  int _picturesVersion = -1;

 private:
  // Texts, picture, icon and colours of item i from case i and its progress record.
  void RefreshItem(int index);
  GameObject* ItemChild(const std::string& itemName, const std::string& child) const;
};
