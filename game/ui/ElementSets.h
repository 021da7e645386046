/*
 * Plain records that group the controls of each screen or dialog so that code can reach them by
 * member instead of by scene path. Each record stands alone, with no base type and no methods.
 * Every pointer starts null and stays so until it is assigned, so a reader has to allow for an
 * element that is not there. Copying a record copies only the pointers; both copies then refer to
 * the same elements.
 */
#pragma once

// The elements that make up each screen's and dialog's skin, one plain record per
// screen: non-owning pointers to its images, texts and, for the title and the settings
// dialog, the screen's own component. The scene sets them; ResourceSetter never owns or
// frees them. Types are named with :: because some members carry their type's name.

class Image;
// Forward declarations are enough here because the records hold only pointers; code that reaches
// through one needs the full class.
class Text;
class TopLayer;
class ConfigDialog;

struct TopUI {
  ::Image* Bg = nullptr;
  ::Image* BtnStart = nullptr;
  ::Image* BtnReview = nullptr;
  ::Image* BtnMusic = nullptr;
  ::Image* BtnI = nullptr;
  ::TopLayer* TopLayer = nullptr;
};

// Open, Lock and Clear each have a Stage image and an Icon image, so a further state would need
// both.
struct StageSelectUI {
  ::Image* Bg = nullptr;
  ::Image* Header = nullptr;
  ::Image* BtnBack = nullptr;
  ::Image* BtnConfig = nullptr;
  ::Image* StageOpen = nullptr;
  ::Image* StageLock = nullptr;
  ::Image* StageClear = nullptr;
  ::Image* IconOpen = nullptr;
  ::Image* IconLock = nullptr;
  ::Image* IconClear = nullptr;
  ::Text* ClearNumber = nullptr;
  ::Text* StageId = nullptr;
  ::Text* StageNaem = nullptr;
};

struct PlayUI {
  ::Image* Bg = nullptr;
  ::Image* Header = nullptr;
  ::Image* StageClear = nullptr;
  ::Image* BtnBack = nullptr;
  ::Image* BtnHint = nullptr;
  ::Image* BntQuestion = nullptr;
  ::Image* BtnConfig = nullptr;
  ::Image* AnswerIcon = nullptr;
  ::Text* ClearNumber = nullptr;
};

struct MissUI {
  ::Image* Bg = nullptr;
  ::Image* BtnNext = nullptr;
};

struct RetryUI {
  ::Image* Bg = nullptr;
  ::Image* BtnRetry = nullptr;
  ::Image* BtnList = nullptr;
  ::Image* BtnAnswer = nullptr;
};

struct ClearUI {
  ::Image* Bg = nullptr;
  ::Image* BtnNext = nullptr;
};

struct NextUI {
  ::Image* Bg = nullptr;
  ::Image* BtnList = nullptr;
  ::Image* BtnShare = nullptr;
  ::Image* BtnNext = nullptr;
  ::Text* Explane = nullptr;
};

// The one record without a Bg; code that treats the records alike can't count on a background.
struct TrapUI {
  ::Image* BtnClose_clear = nullptr;
  ::Image* BtnClose_miss = nullptr;
  ::Image* BtnClose_qanda = nullptr;
};

struct QuestionUI {
  ::Image* Bg = nullptr;
  ::Image* BtnClose = nullptr;
  ::Text* Title = nullptr;
  ::Text* Explan = nullptr;
};

struct ConfigUI {
  ::Image* Bg = nullptr;
  ::Image* BtnReview = nullptr;
  ::Image* BtnMusic = nullptr;
  ::Image* BtnShare = nullptr;
  ::Image* BtnRecruit = nullptr;
  ::Image* BtnClose = nullptr;
  ::ConfigDialog* Dialog = nullptr;
  ::Text* Title = nullptr;
};

struct HintUI {
  ::Image* Bg = nullptr;
  ::Image* BgCover = nullptr;
  ::Image* BtnSee = nullptr;
  ::Image* BtnClose = nullptr;
  ::Text* Title = nullptr;
  ::Text* Explane = nullptr;
};

// Once the member Text is declared, a plain Text in this struct means the member, so the type
// keeps its leading ::.
struct ReviewUI {
  ::Image* Bg = nullptr;
  ::Image* BtnReview = nullptr;
  ::Image* BtnNotReview = nullptr;
  ::Text* Text = nullptr;
};

struct OfflineUI {
  ::Image* Bg = nullptr;
  ::Image* BtnClose = nullptr;
  ::Text* Title = nullptr;
  ::Text* Text = nullptr;
};

struct NetworkUI {
  ::Image* Bg = nullptr;
  ::Image* BtnClose = nullptr;
  ::Text* Title = nullptr;
  ::Text* Text = nullptr;
};

struct QandAUI {
  ::Image* Bg = nullptr;
  ::Image* Bgcount = nullptr;
  ::Image* BtnNo = nullptr;
  ::Image* BtnYes = nullptr;
  ::Image* BtnNext = nullptr;
  ::Image* BtnEnd = nullptr;
  ::Text* Title = nullptr;
  ::Text* Count = nullptr;
  ::Text* Question = nullptr;
  ::Text* TextNo = nullptr;
  ::Text* TextYes = nullptr;
  ::Text* OptionLbl = nullptr;
};
