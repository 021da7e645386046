#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/sceneio/LayoutFields.h"
#include "game/ui/ElementSets.h"
#include "game/ui/ResourceSets.h"

// The skin table of the whole UI: for every screen and dialog the folder and file names
// of its pictures (resource sets) and the images and texts they go into (element sets),
// plus the skin's font and target folder. It sits in the scene so the art can be
// swapped as one set; nothing in the game calls it, and applying a skin does nothing.
// The scene sets MainFont, _targetPath and the element sets; the resource sets hold the
// built-in file names (ResetDefaultPath puts them back).
class ResourceSetter : public Component, public LayoutFields {
 public:
  std::string MainFont;  // font name, as Text takes it
  std::string _targetPath;

  TopResource _top;
  StageResource _StageSelect;
  PlayResource _play;
  MissResource _miss;
  RetryResource _retry;
  ClearResource _clear;
  NextResource _next;
  TrapResource _trap;
  QuestionResource _question;
  ConfigResource _config;
  HintResource _hint;
  ReviewResource _review;
  OfflineResource _offline;
  NetworkResource _network;
  QandAResource _qanda;

  TopUI _topUI;
  StageSelectUI _StageSelectUI;
  PlayUI _playUI;
  MissUI _missUI;
  RetryUI _retryUI;
  ClearUI _clearUI;
  NextUI _nextUI;
  TrapUI _trapUI;
  QuestionUI _questionUI;
  ConfigUI _configUI;
  HintUI _hintUI;
  ReviewUI _reviewUI;
  OfflineUI _offlineUI;
  NetworkUI _networkUI;
  QandAUI _qandaUI;

  // Puts the built-in file names back into all fifteen resource sets; the element sets,
  // MainFont and _targetPath stay as they are.
  void ResetDefaultPath();
  // Applying a skin from a folder is not part of the game: this does nothing.
  void Apply(const std::string& basepath);

  void LoadLayoutFields(FieldReader& fields) override;

  // The file of one picture: a set's Path with every {0} replaced by the file name.
  static std::string FullPath(const std::string& path, const std::string& file);
};
