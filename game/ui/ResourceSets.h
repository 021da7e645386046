/*
 * Holds the default picture names of the skin as plain data. The defaults are member initialisers,
 * so a freshly made record is already complete, and assigning one restores a changed record.
 * ResourceSetter owns one of each, and its FullPath joins a folder with a file:
 * "Image/layer/top/{0}" and "bg.png" give "Image/layer/top/bg.png".
 */
#pragma once
#include <string>

// The skin's image files, one plain record per screen or dialog. `Path` is the folder
// as a composite format whose {0} takes a file name; every other member is the file
// name of one image. A new record holds the built-in skin's defaults, which is what
// ResourceSetter::ResetDefaultPath puts back. The dialogs in the settings style share
// one folder and its popup and close-button pictures.

struct TopResource {
  std::string Path = "Image/layer/top/{0}";
  std::string Bg = "bg.png";
  std::string StartButton = "btn_start.png";
  std::string BtnReview = "btn_review.png";
  // Starts as the same file as BtnMusic_On, so a new default for the on picture has to be entered
  // in both.
  std::string BtnMusic = "btn_music_on.png";
  std::string BtnMusic_On = "btn_music_on.png";
  std::string BtnMusic_Off = "btn_music_off.png";
  std::string BtnI = "btn_privacy.png";
};

struct StageResource {
  std::string Path = "Image/layer/stage/{0}";
  std::string Bg = "bg.png";
  std::string BtnBack = "btn_back.png";
  std::string BtnConfig = "btn_setting.png";
  std::string Header = "header.png";
  std::string StageOpen = "open.png";
  std::string StageLock = "lock.png";
  std::string StageClear = "clear.png";
  std::string IconOpen = "icon_open.png";
  // The file is called icon_close.png, unlike lock.png for StageLock, so the name cannot be
  // derived from the member.
  std::string IconLock = "icon_close.png";
  std::string IconClear = "icon_clear.png";
};

struct PlayResource {
  std::string Path = "Image/layer/play/{0}";
  std::string Bg = "bg.png";
  std::string Header = "header.png";
  std::string StageClear = "stage_clear.png";
  std::string BtnBack = "btn_back.png";
  std::string BtnHint = "btn_hint.png";
  // The spelling matches the scene key "_playUI.BntQuestion" that ResourceSetter reads for the
  // element on the same screen.
  std::string BntQuestion = "btn_question.png";
  std::string BtnConfig = "btn_setting.png";
  std::string AnswerIcon = "touch.png";
};

// The result records reuse names such as bg.png, but each has its own folder, so they are
// different pictures.
struct MissResource {
  std::string Path = "Image/layer/result/miss/{0}";
  std::string Bg = "bg.png";
  std::string BtnNext = "btn_close.png";
};

struct RetryResource {
  std::string Path = "Image/layer/result/retry/{0}";
  std::string Bg = "bg.png";
  std::string BtnRetry = "btn_again.png";
  std::string BtnList = "btn_list.png";
  std::string BtnAnswer = "btn_answer.png";
};

struct ClearResource {
  std::string Path = "Image/layer/result/clear/{0}";
  std::string Bg = "bg.png";
  std::string BtnNext = "btn_close.png";
};

struct NextResource {
  std::string Path = "Image/layer/result/next/{0}";
  std::string Bg = "bg.png";
  std::string BtnList = "btn_list.png";
  std::string BtnShare = "btn_share.png";
  std::string BtnNext = "btn_next.png";
};

// Has no background of its own, and names one close picture where the scene's "_trapUI" set lists
// three close buttons.
struct TrapResource {
  std::string Path = "Image/layer/setting/{0}";
  std::string BtnClose = "btn_close.png";
};

// This popup.png is the same file that the config, hint, offline and network records name, so
// replacing the image changes all five dialogs.
struct QuestionResource {
  std::string Path = "Image/layer/setting/{0}";
  std::string Bg = "popup.png";
  std::string BtnClose = "btn_close.png";
};

// Unlike TopResource it has no separate BtnMusic entry, only the pictures for the two states.
struct ConfigResource {
  std::string Path = "Image/layer/setting/{0}";
  std::string Bg = "popup.png";
  std::string BtnReview = "btn_review.png";
  std::string BtnMusic_On = "btn_music_on.png";
  std::string BtnMusic_Off = "btn_music_off.png";
  std::string BtnShare = "btn_share.png";
  std::string BtnRecruit = "btn_staff.png";
  std::string BtnClose = "btn_close.png";
};

struct HintResource {
  std::string Path = "Image/layer/setting/{0}";
  std::string Bg = "popup.png";
  // The same picture as Bg by default; the two can be given different files.
  std::string BgCover = "popup.png";
  std::string BtnSee = "btn_see.png";
  std::string BtnClose = "btn_close.png";
};

struct ReviewResource {
  std::string Path = "Image/layer/review/{0}";
  std::string Bg = "bg_review.png";
  // Lies in the review folder, so it is a different file from the btn_review.png of the top and
  // config records.
  std::string BtnReview = "btn_review.png";
  std::string BtnNotReview = "btn_nothanks.png";
};

struct OfflineResource {
  std::string Path = "Image/layer/setting/{0}";
  std::string Bg = "popup.png";
  std::string BtnClose = "btn_close.png";
};

// Holds the same values as OfflineResource, but as its own type, so either can change without the
// other.
struct NetworkResource {
  std::string Path = "Image/layer/setting/{0}";
  std::string Bg = "popup.png";
  std::string BtnClose = "btn_close.png";
};

// Both backgrounds name one bg_review.png, which lies in the qa folder and is not the review
// dialog's picture. There is one BtnAnswer file, while the scene's "_qandaUI" set has BtnNo and
// BtnYes.
struct QandAResource {
  std::string Path = "Image/layer/qa/{0}";
  std::string Bg = "bg_review.png";
  std::string Bgcount = "bg_review.png";
  std::string BtnAnswer = "btn_qa.png";
  std::string BtnNext = "btn_next.png";
  std::string BtnEnd = "btn_end.png";
};
