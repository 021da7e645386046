#include "game/content/RemoteDataReader.h"

#include <cfloat>
#include <cmath>
#include <exception>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/BoundedJson.h"
#include "engine/core/JsonReadError.h"
#include "game/content/NumberText.h"

namespace {
using json = nlohmann::json;

// Where a value sits in the document; rendered only when a value is rejected, so reading a
// valid document allocates no path strings.
struct PathNode {
  // Points at a node in an outer call's stack frame, so a node must not outlive the read of the
  // value that encloses it.
  const PathNode* parent = nullptr;
  // A view of the key inside the JSON tree, not a copy; the tree has to stay alive as long as the
  // node.
  std::string_view key;
  size_t index = 0;
  bool isIndex = false;

  // Works back to the root, which has no key and renders as nothing, so its members get no leading
  // dot. An answer_x in the first section of the third case gives "data[2].section[0].answer_x".
  std::string Render() const {
    std::string head = parent ? parent->Render() : std::string();
    if (isIndex) return head + "[" + std::to_string(index) + "]";
    if (key.empty()) return head;
    return head.empty() ? std::string(key) : head + "." + std::string(key);
  }
};

// Since this never returns, the readers can call it in the middle of a branch without leaving a
// value behind for the code after it.
[[noreturn]] void Reject(const PathNode& at, const std::string& reason) {
  throw JsonReadError(JsonReadError::Kind::Conversion, at.Render(), reason);
}

std::string Describe(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "a list";
    case json::value_t::string: return "a text";
    default: return "a number";
  }
}

std::string Quoted(const std::string& text) {
  constexpr size_t SHOWN = 40;
  return "\"" + (text.size() > SHOWN ? text.substr(0, SHOWN) + "..." : text) + "\"";
}

// Each branch brings the value into 64 bits by its own route, and the last check narrows it to the
// caller's range.
int64_t ReadInteger(const json& v, int64_t min, int64_t max, const PathNode& at) {
  int64_t value = 0;
  switch (v.type()) {
    case json::value_t::number_integer: value = v.get<int64_t>(); break;
    case json::value_t::number_unsigned: {
      uint64_t u = v.get<uint64_t>();
      // Compared while still unsigned, because a number above the signed range could turn negative
      // in the cast and then pass as a small value. For a 32-bit field 3000000000 already stops
      // here, being above 2147483647.
      if (u > static_cast<uint64_t>(max)) Reject(at, "number " + v.dump() + " is out of range");
      value = static_cast<int64_t>(u);
      break;
    }
    case json::value_t::number_float: {
      double d = v.get<double>();
      // 3.0 and 1e3 pass as 3 and 1000, while 3.5 differs from its truncation and is refused.
      if (d != std::trunc(d)) Reject(at, "number " + v.dump() + " is not a whole number");
      // 2^63 is exact in a double; anything at or beyond it cannot be cast.
      if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) {
        Reject(at, "number " + v.dump() + " is out of range");
      }
      value = static_cast<int64_t>(d);
      break;
    }
    case json::value_t::string: {
      const std::string& text = v.get_ref<const std::string&>();
      auto parsed = NumberText::ToInteger(text);
      if (!parsed) Reject(at, "text " + Quoted(text) + " is not a whole number");
      value = *parsed;
      break;
    }
    default: Reject(at, Describe(v) + " where a whole number is expected");
  }
  // Negative integers, whole-valued fractions and number texts have so far only been fitted to 64
  // bits; this line is what makes the 32-bit casts in Int32 lossless.
  if (value < min || value > max) Reject(at, "number " + std::to_string(value) + " is out of range");
  return value;
}

// The limit lets one function serve both widths: 1e39 is refused for a float field, where the
// later cast could not represent it, and accepted for a double.
double ReadFraction(const json& v, double limit, const PathNode& at) {
  double value = 0;
  if (v.is_number()) {
    value = v.get<double>();
  } else if (v.is_string()) {
    const std::string& text = v.get_ref<const std::string&>();
    auto parsed = NumberText::ToDouble(text);
    if (!parsed) Reject(at, "text " + Quoted(text) + " is not a number");
    value = *parsed;
  } else {
    Reject(at, Describe(v) + " where a number is expected");
  }
  if (std::fabs(value) > limit) Reject(at, "number " + v.dump() + " is out of range");
  return value;
}

void ReadText(const json& v, std::string& out, const PathNode& at) {
  switch (v.type()) {
    case json::value_t::string: out = v.get_ref<const std::string&>(); break;
    // Null overwrites the field with an empty text, whereas an absent member never reaches this
    // function and leaves the field as it was.
    case json::value_t::null: out.clear(); break;
    case json::value_t::object:
    case json::value_t::array: Reject(at, Describe(v) + " where a text is expected");
    default: out = v.dump(); break;  // numbers and booleans as their JSON text
  }
}

// Only A to Z are folded; bytes outside ASCII must match exactly, so names of different byte
// length can be ruled out at once.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A list of cases read while the document was parsed, element by element, so that the
// whole tree of the cases never exists at once: the cases read so far, or the first
// failure, kept to be raised where the tree reader would have raised it.
struct ReadCases {
  std::vector<Data> cases;
  std::exception_ptr error;
};
// By the list's (emptied) value in the document's tree.
using StreamedLists = std::map<const json*, ReadCases>;

// The members of one JSON object, read property by property into a record.
class Members {
 public:
  Members(const json& object, const PathNode& at, StreamedLists* streamed = nullptr)
      : _object(object.get_ref<const json::object_t&>()), _at(at), _streamed(streamed) {}

  // Like the other single-value readers, leaves the target untouched when the member is absent.
  // Find fills the path node before the conversion can need it for an error.
  void Int32(std::string_view name, int32_t& out) const {
    PathNode at;
    if (const json* v = Find(name, at)) out = static_cast<int32_t>(ReadInteger(*v, INT32_MIN, INT32_MAX, at));
  }
  void Int64(std::string_view name, int64_t& out) const {
    PathNode at;
    if (const json* v = Find(name, at)) out = ReadInteger(*v, INT64_MIN, INT64_MAX, at);
  }
  void Float(std::string_view name, float& out) const {
    PathNode at;
    if (const json* v = Find(name, at)) out = static_cast<float>(ReadFraction(*v, FLT_MAX, at));
  }
  void Double(std::string_view name, double& out) const {
    PathNode at;
    if (const json* v = Find(name, at)) out = ReadFraction(*v, DBL_MAX, at);
  }
  void Text(std::string_view name, std::string& out) const {
    PathNode at;
    if (const json* v = Find(name, at)) ReadText(*v, out, at);
  }

  template <class T, class Read>
  void Object(std::string_view name, std::optional<T>& out, Read read) const {
    PathNode at;
    const json* v = Find(name, at);
    if (!v) return;
    if (v->is_null()) {
      out.reset();
    } else if (v->is_object()) {
      // Starts from a fresh record, so members the document omits get the defaults and not values
      // from an earlier read.
      out.emplace();
      read(Members(*v, at), *out);
    } else {
      Reject(at, Describe(*v) + " where an object is expected");
    }
  }

  template <class T, class Read>
  void List(std::string_view name, std::optional<std::vector<T>>& out, Read read) const {
    PathNode at;
    const json* v = Find(name, at);
    if (!v) return;
    if (v->is_null()) {
      out.reset();
      return;
    }
    if (!v->is_array()) Reject(at, Describe(*v) + " where a list is expected");
    if constexpr (std::is_same_v<T, Data>) {
      if (auto it = _streamed ? _streamed->find(v) : StreamedLists::iterator(); _streamed && it != _streamed->end()) {
        if (it->second.error) std::rethrow_exception(it->second.error);
        out = std::move(it->second.cases);
        return;
      }
    }
    out.emplace();
    out->reserve(v->size());
    size_t index = 0;
    for (const json& element : *v) ReadElement(element, at, index++, read, out->emplace_back());
  }

  template <class T, class Read>
  static void ReadElement(const json& element, const PathNode& listAt, size_t index, Read read, T& out) {
    PathNode elementAt{&listAt, {}, index, true};
    // A null element is refused like any other non-object rather than read as a blank record:
    // a blank case or section would shift every later one against its number and progress.
    if (element.is_null()) Reject(elementAt, "null in the list where an object is expected");
    if (!element.is_object()) Reject(elementAt, Describe(element) + " where an object is expected");
    read(Members(element, elementAt), out);
  }

  // A list whose absence and null both read as empty.
  template <class T, class Read>
  void List(std::string_view name, std::vector<T>& out, Read read) const {
    std::optional<std::vector<T>> list;
    List(name, list, read);
    // Unlike the single-value readers, this replaces the target even when the member is absent.
    out = list ? std::move(*list) : std::vector<T>();
  }

 private:
  // Tries the exact name by lookup and scans all members only when that fails, so an exact match
  // wins over one that differs in case.
  const json* Find(std::string_view name, PathNode& at) const {
    auto it = _object.find(name);
    if (it == _object.end()) {
      for (it = _object.begin(); it != _object.end(); ++it) {
        if (EqualsIgnoringAsciiCase(it->first, name)) break;
      }
      if (it == _object.end()) return nullptr;
    }
    // Keeps the document's own spelling of the key, so an error path shows what is really written
    // there.
    at = PathNode{&_at, it->first, 0, false};
    return &it->second;
  }

  const json::object_t& _object;
  const PathNode& _at;
  StreamedLists* _streamed;
};

void ReadSection(const Members& m, Section& s) {
  m.Int32("sectionId", s.SectionID);
  m.Text("sectionName", s.SectionName);
  m.Text("question", s.Question);
  m.Text("question_image", s.QuestionImage);
  m.Text("answer", s.Answer);
  m.Text("hint", s.Hint);
  m.Int32("answer_x", s.AnswerX);
  m.Int32("answer_y", s.AnswerY);
  m.Int32("answer_w", s.AnswerW);
  m.Int32("answer_h", s.AnswerH);
  m.Text("answer_image", s.AnswerImage);
  // Left out or null, this stays empty, and an empty Correct is what makes the section a
  // region-tap one.
  m.Text("correct", s.Correct);
  m.Text("w1", s.W1);
  m.Text("w2", s.W2);
  m.Text("w3", s.W3);
  m.Text("w4", s.W4);
  m.Text("w5", s.W5);
  m.Text("w6", s.W6);
  m.Text("w7", s.W7);
  m.Text("w8", s.W8);
  m.Text("w9", s.W9);
  m.Text("w10", s.W10);
}

void ReadCase(const Members& m, Data& d) {
  m.Int32("stageId", d.StageId);
  m.Text("stageName", d.StageName);
  m.Text("illustSub", d.IllustSub);
  m.Text("illust", d.Illust);
  m.List("section", d.Section, ReadSection);
}

void ReadStatus(const Members& m, Status& s) {
  m.Int32("isReview", s.IsReview);
  m.Int32("review_mode", s.ReviewMode);
  m.Text("version", s.Version);
  m.Text("share_link", s.ShareLink);
  m.Text("share_msg", s.ShareMsg);
  m.Int32("hint_review", s.HintReview);
  m.Int64("trap_count", s.TrapCount);
  m.Float("trap_time", s.TrapTime);
  m.Int64("interstitial_count", s.InterstitialCount);
  m.Int64("review_count", s.ReviewCount);
  m.Int64("cpe_stage_id", s.CpeStageId);
  m.Int64("cpe_section_id", s.CpeSectionId);
  m.Int64("qa_trap_count", s.QaTrapCount);
  m.Int64("question_num", s.QuestionNum);
  m.Int64("trap_on", s.TrapOn);
  m.Int64("rectangle_on", s.RectangleOn);
  // The first slot's member has no number; "admob_ratio_1" is not a member of the document.
  m.Int64("admob_ratio", s.AdmobRatio1);
  m.Int64("admob_ratio_2", s.AdmobRatio2);
  m.Int64("admob_ratio_3", s.AdmobRatio3);
  m.Int64("admob_ratio_4", s.AdmobRatio4);
  m.Int64("admob_ratio_5", s.AdmobRatio5);
  m.Int64("adg_ratio", s.AdgRatio);
  m.Int64("five_ratio", s.FiveRatio);
  // As with the plain ratios, the first slot's member carries no number.
  m.Int64("trap_admob_ratio", s.TrapAdmobRatio1);
  m.Int64("trap_admob_ratio_2", s.TrapAdmobRatio2);
  m.Int64("trap_admob_ratio_3", s.TrapAdmobRatio3);
  m.Int64("trap_admob_ratio_4", s.TrapAdmobRatio4);
  m.Int64("trap_admob_ratio_5", s.TrapAdmobRatio5);
  m.Int64("trap_five_ratio", s.TrapFiveRatio);
  m.Int64("trap_adg_ratio", s.TrapAdgRatio);
}

void ReadTrap(const Members& m, Trap& t) {
  // The spelling is part of the document's format; the name match forgives letter case but not
  // different letters.
  m.Double("avarage", t.Avarage);
  m.Double("appear", t.Appear);
}

void ReadRoot(const Members& m, RemoteData& r) {
  m.Text("prologue", r.Prologue);
  m.List("data", r.Data, ReadCase);
  m.List("data_android", r.Data_a, ReadCase);
  m.Object("status", r.Status, ReadStatus);
  m.Object("status_android", r.StatusAndroid, ReadStatus);
  m.List("trap", r.Trap, ReadTrap);
  m.List("trap_android", r.TrapAndroid, ReadTrap);
}

bool IsCaseList(std::string_view name) {
  return EqualsIgnoringAsciiCase(name, "data") || EqualsIgnoringAsciiCase(name, "data_android");
}

// Builds the document's tree as the parser reports it, except for the lists of cases at
// the top (any member whose name could be read as "data" or "data_android"): each case is
// read into the model as soon as its object ends and then dropped, so the tree holds one
// case at a time and the text, the tree and the model are never all whole together. Which
// of those lists the model takes, and which failure is raised, is decided afterwards by the
// tree reader, exactly as for a tree of the whole document.
class StreamingBuilder : public json::json_sax_t {
 public:
  json root;
  StreamedLists lists;

  bool null() override { return Value(_tree.null()); }
  bool boolean(bool v) override { return Value(_tree.boolean(v)); }
  bool number_integer(number_integer_t v) override { return Value(_tree.number_integer(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Value(_tree.number_unsigned(v)); }
  bool number_float(number_float_t v, const string_t& s) override { return Value(_tree.number_float(v, s)); }
  bool string(string_t& v) override { return Value(_tree.string(v)); }
  bool binary(binary_t& v) override { return Value(_tree.binary(v)); }
  bool start_object(std::size_t n) override {
    ++_depth;
    return _tree.start_object(n);
  }
  bool start_array(std::size_t n) override {
    bool ok = _tree.start_array(n);
    if (++_depth == 2 && root.is_object() && IsCaseList(_rootKey)) {
      _list = &root[_rootKey];
      _index = 0;
      _read = &lists[_list];
    }
    return ok;
  }
  bool key(string_t& k) override {
    if (_depth == 1) {
      _rootKey = k;
      // A later member of the same name replaces the earlier one, in the tree and here.
      lists.erase(&root[_rootKey]);
    }
    return _tree.key(k);
  }
  bool end_object() override { return Closed(_tree.end_object()); }
  bool end_array() override {
    if (_depth == 2 && _list) _list = nullptr;  // the list of cases itself ends
    return Closed(_tree.end_array());
  }
  bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& e) override {
    return _tree.parse_error(at, token, e);
  }

 private:
  bool Value(bool ok) {
    if (_list && _depth == 2) TakeCase();
    return ok;
  }
  bool Closed(bool ok) {
    if (--_depth == 2 && _list) TakeCase();
    return ok;
  }
  // Reads the case just completed at the end of the list into the model and drops it.
  void TakeCase() {
    auto& elements = _list->get_ref<json::array_t&>();
    json element = std::move(elements.back());
    elements.pop_back();
    size_t index = _index++;
    if (_read->error) return;  // the list is refused already: the rest is only parsed
    try {
      PathNode top;
      PathNode listAt{&top, _rootKey, 0, false};
      Members::ReadElement(element, listAt, index, ReadCase, _read->cases.emplace_back());
    } catch (...) {
      _read->error = std::current_exception();
      _read->cases.clear();
    }
  }

  nlohmann::detail::json_sax_dom_parser<json> _tree{root};
  int _depth = 0;
  std::string _rootKey;
  json* _list = nullptr;  // the list of cases being read, in the tree
  ReadCases* _read = nullptr;
  size_t _index = 0;
};

std::unique_ptr<RemoteData> ReadDocument(const json& root, StreamedLists* streamed) {
  if (root.is_null()) return nullptr;
  PathNode at;
  if (!root.is_object()) Reject(at, "the document is " + Describe(root) + ", not an object");
  auto result = std::make_unique<RemoteData>();
  ReadRoot(Members(root, at, streamed), *result);
  return result;
}
}  // namespace

std::unique_ptr<RemoteData> RemoteDataReader::Parse(std::string_view text) {
  if (BoundedJson::IsBlank(text)) return nullptr;
  StreamingBuilder builder;
  BoundedJson::Parse(text, builder);
  return ReadDocument(builder.root, &builder.lists);
}

std::unique_ptr<RemoteData> RemoteDataReader::FromTree(const nlohmann::json& root) {
  return ReadDocument(root, nullptr);
}

