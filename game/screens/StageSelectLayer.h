#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/VisibleRows.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/core/StageStatus.h"
#include "game/ui/LayerBase.h"

class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Text;

// The case list: one item per case of the content document with its number, title,
// picture and state icon (open, cleared, locked), and the solved-sections counter.
// A tap on an open or cleared case starts it on the play screen at its first section;
// its back buttons return to the title. Reached from the play, answer and retry screens.
// Only the items in view and a few rows around them exist: as the list scrolls, an item
// that leaves that run is given the case that enters it (its name, texts, picture and
// icon), so the list costs the same at twenty cases as at twenty thousand.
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

  // Makes the items that the view and its margin need, once per run; more are made later
  // only if a larger document needs more.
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
  // An item of the pool with its parts, taken once when it is made.
  struct ListItem {
    GameObject* root = nullptr;
    GameObject* lock = nullptr;
    GameObject* clear = nullptr;
    GameObject* open = nullptr;
    Text* stageText = nullptr;
    Text* titleText = nullptr;
    RawImage* image = nullptr;  // null when the template has no "Button/Image"
    int index = -1;             // the case shown; -1 before the first
  };
  // Rows kept made above and below the view.
  static constexpr int MARGIN_ROWS = 2;

  // The cases whose items are made at the list's present scroll position.
  VisibleRows RowsAroundView() const;
  // Makes items until the pool holds `count`.
  void GrowPool(size_t count);
  // Gives each item of the pool its case of the run of rows around the view; with `all`,
  // refreshes items whose case did not change too.
  void BindVisible(bool all);
  // Texts, picture, icon and colours of `item` from case `index` and its progress record.
  void RefreshItem(ListItem& item, int index);
  // The item that shows case `index`, or null when that case is not in the made run.
  ListItem* ItemFor(int index);
  bool IsLocked(int index);

  ScrollRect* _scroll = nullptr;
  RectTransform* _viewport = nullptr;
  std::vector<ListItem> _items;  // item k shows the case of the run whose index is k modulo its length
  VisibleRows _rows;             // the run of cases the items show
};
