#pragma once
#include <string>

#include "engine/scene/Component.h"

class Image;
class Text;

// One selection tile or one answer slot of the play screen's word panel; its object is
// named "Word_" and a number, its id. A tap on a tile (SelectEvent, bound in the layout)
// moves the tile's string into the first empty shown slot and opens the confirmation
// dialog once every shown slot is filled; a tap on a slot (AnswerEvent) gives the string
// back to its tile. The play screen fills both for each section.
class WordController : public Component {
 public:
  void SelectEvent();
  void AnswerEvent();
  // The tile is free again: not in use, picture "illust/moji/select_word", white.
  void SelectInit();
  // The free tile's picture and colour, leaving _isOff as it is.
  void InitSelect();
  void AnswerInit() { _selectId = 0; }
  void SetWord(const std::string& word);
  void SetSelectId(int id) { _selectId = id; }
  const std::string& GetWord() const { return _word; }
  int GetId() const { return _id; }
  int selectId() const { return _selectId; }
  bool isOff() const { return _isOff; }

 protected:
  void Awake() override;

 private:
  void ShowTile(const char* picture, float grey);

  int _id = 0;
  bool _isOff = false;
  std::string _word;
  Text* _text = nullptr;
  int _selectId = 0;
};
