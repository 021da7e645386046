/*
 * Fills the skin table's element sets from the scene, restores its built-in picture names and
 * builds picture paths. Loading goes through small reader functions: one is made for each set,
 * carries the set's name as a prefix and resolves each member to a component pointer. The key
 * strings are the contract with the scene file, while the C++ members they fill could be named
 * otherwise. Resetting and path building are independent of loading and need no order between
 * them.
 */
#include "game/app/ResourceSetter.h"

#include "engine/sceneio/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dialogs/ConfigDialog.h"
#include "game/screens/TopLayer.h"

// The element sets are written in the scene as one flat key per member, "_topUI.Bg", each
// naming the object that carries the image, text or screen component.
void ResourceSetter::LoadLayoutFields(FieldReader& fields) {
  fields.Read("MainFont", MainFont);
  fields.Read("_targetPath", _targetPath);
  // Makes the reader for one set. The set name is copied into the returned function, since the
  // parameter is gone by the time it is used; fields is held by reference, so a reader is good
  // only during this call. The auto*& parameter takes a pointer of whatever component type the
  // member has and writes the result straight into it.
  auto In = [&fields](std::string set) {
    return [&fields, set](const char* member, auto*& out) { fields.ComponentRef(set + "." + member, out); };
  };
  {
    // The braces around each set end the life of its Ref, so the same short name can be used again
    // with another prefix.
    auto Ref = In("_topUI");
    Ref("Bg", _topUI.Bg); Ref("BtnStart", _topUI.BtnStart); Ref("BtnReview", _topUI.BtnReview);
    Ref("BtnMusic", _topUI.BtnMusic); Ref("BtnI", _topUI.BtnI); Ref("TopLayer", _topUI.TopLayer);
  }
  {
    auto Ref = In("_StageSelectUI");
    Ref("Bg", _StageSelectUI.Bg); Ref("Header", _StageSelectUI.Header); Ref("BtnBack", _StageSelectUI.BtnBack);
    Ref("BtnConfig", _StageSelectUI.BtnConfig); Ref("StageOpen", _StageSelectUI.StageOpen);
    Ref("StageLock", _StageSelectUI.StageLock); Ref("StageClear", _StageSelectUI.StageClear);
    Ref("IconOpen", _StageSelectUI.IconOpen); Ref("IconLock", _StageSelectUI.IconLock);
    Ref("IconClear", _StageSelectUI.IconClear); Ref("ClearNumber", _StageSelectUI.ClearNumber);
    // StageNaem is the key as the scene has to spell it, and so is BntQuestion further down.
    // Changing such a string without the scene file breaks the match between them.
    Ref("StageId", _StageSelectUI.StageId); Ref("StageNaem", _StageSelectUI.StageNaem);
  }
  {
    auto Ref = In("_playUI");
    Ref("Bg", _playUI.Bg); Ref("Header", _playUI.Header); Ref("StageClear", _playUI.StageClear);
    Ref("BtnBack", _playUI.BtnBack); Ref("BtnHint", _playUI.BtnHint); Ref("BntQuestion", _playUI.BntQuestion);
    Ref("BtnConfig", _playUI.BtnConfig); Ref("AnswerIcon", _playUI.AnswerIcon);
    Ref("ClearNumber", _playUI.ClearNumber);
  }
  // The two result screens with one button, and the two connectivity notices, share a shape.
  auto result = [&In](const char* set, auto& ui) {
    // The element sets have different types, so ui is a generic reference. A type passed here
    // needs members called Bg and BtnNext, or the call does not compile.
    auto Ref = In(set);
    Ref("Bg", ui.Bg); Ref("BtnNext", ui.BtnNext);
  };
  result("_missUI", _missUI);
  result("_clearUI", _clearUI);
  auto notice = [&In](const char* set, auto& ui) {
    // Works like the result reader above, for sets that also have a title and a text.
    auto Ref = In(set);
    Ref("Bg", ui.Bg); Ref("BtnClose", ui.BtnClose); Ref("Title", ui.Title); Ref("Text", ui.Text);
  };
  notice("_offlineUI", _offlineUI);
  notice("_networkUI", _networkUI);
  {
    auto Ref = In("_retryUI");
    Ref("Bg", _retryUI.Bg); Ref("BtnRetry", _retryUI.BtnRetry); Ref("BtnList", _retryUI.BtnList);
    Ref("BtnAnswer", _retryUI.BtnAnswer);
  }
  {
    auto Ref = In("_nextUI");
    Ref("Bg", _nextUI.Bg); Ref("BtnList", _nextUI.BtnList); Ref("BtnShare", _nextUI.BtnShare);
    Ref("BtnNext", _nextUI.BtnNext); Ref("Explane", _nextUI.Explane);
  }
  {
    auto Ref = In("_trapUI");
    // This set has no background or title: it holds one close button for each of three cases.
    Ref("BtnClose_clear", _trapUI.BtnClose_clear); Ref("BtnClose_miss", _trapUI.BtnClose_miss);
    Ref("BtnClose_qanda", _trapUI.BtnClose_qanda);
  }
  {
    auto Ref = In("_questionUI");
    Ref("Bg", _questionUI.Bg); Ref("BtnClose", _questionUI.BtnClose); Ref("Title", _questionUI.Title);
    // The key here is Explan, while _nextUI and _hintUI use Explane. They are different strings
    // and cannot be swapped.
    Ref("Explan", _questionUI.Explan);
  }
  {
    auto Ref = In("_configUI");
    Ref("Bg", _configUI.Bg); Ref("BtnReview", _configUI.BtnReview); Ref("BtnMusic", _configUI.BtnMusic);
    Ref("BtnShare", _configUI.BtnShare); Ref("BtnRecruit", _configUI.BtnRecruit);
    Ref("BtnClose", _configUI.BtnClose); Ref("Dialog", _configUI.Dialog); Ref("Title", _configUI.Title);
  }
  {
    auto Ref = In("_hintUI");
    Ref("Bg", _hintUI.Bg); Ref("BgCover", _hintUI.BgCover); Ref("BtnSee", _hintUI.BtnSee);
    Ref("BtnClose", _hintUI.BtnClose); Ref("Title", _hintUI.Title); Ref("Explane", _hintUI.Explane);
  }
  {
    auto Ref = In("_reviewUI");
    Ref("Bg", _reviewUI.Bg); Ref("BtnReview", _reviewUI.BtnReview); Ref("BtnNotReview", _reviewUI.BtnNotReview);
    Ref("Text", _reviewUI.Text);
  }
  {
    auto Ref = In("_qandaUI");
    Ref("Bg", _qandaUI.Bg); Ref("Bgcount", _qandaUI.Bgcount); Ref("BtnNo", _qandaUI.BtnNo);
    Ref("BtnYes", _qandaUI.BtnYes); Ref("BtnNext", _qandaUI.BtnNext); Ref("BtnEnd", _qandaUI.BtnEnd);
    Ref("Title", _qandaUI.Title); Ref("Count", _qandaUI.Count); Ref("Question", _qandaUI.Question);
    Ref("TextNo", _qandaUI.TextNo); Ref("TextYes", _qandaUI.TextYes); Ref("OptionLbl", _qandaUI.OptionLbl);
  }
}

// Assigns a freshly constructed set to each member, so the defaults live in the set types
// themselves and names changed at run time are lost. A resource set added to the class needs its
// own line here, or it keeps its changed names after a reset.
void ResourceSetter::ResetDefaultPath() {
  _top = TopResource{};
  _StageSelect = StageResource{};
  _play = PlayResource{};
  _miss = MissResource{};
  _retry = RetryResource{};
  _clear = ClearResource{};
  _next = NextResource{};
  _trap = TrapResource{};
  _question = QuestionResource{};
  _config = ConfigResource{};
  _hint = HintResource{};
  _review = ReviewResource{};
  _offline = OfflineResource{};
  _network = NetworkResource{};
  _qanda = QandAResource{};
}

void ResourceSetter::Apply(const std::string& /*basepath*/) {}

// Copies the path piece by piece, putting the file name in place of each slot. With path
// "a/{0}/{0}.png" and file "bg" the result is "a/bg/bg.png". A path without a slot comes back
// unchanged and the file name goes unused.
std::string ResourceSetter::FullPath(const std::string& path, const std::string& file) {
  static const std::string kSlot = "{0}";
  std::string out;
  size_t from = 0;
  for (size_t at = path.find(kSlot); at != std::string::npos; at = path.find(kSlot, from)) {
    out.append(path, from, at - from).append(file);
    // The search goes on behind the slot in the original path, not in the output, so a file name
    // that itself contains {0} is not expanded again and cannot make the loop endless.
    from = at + kSlot.size();
  }
  // Adds what follows the last slot. When the path ends with a slot, from equals its length and
  // nothing is added.
  return out.append(path, from, std::string::npos);
}
