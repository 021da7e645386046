#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

struct Data;
class HttpRequest;

// Pictures the content document names that the app does not carry. Built-in pictures always
// win: a name the assets hold is never fetched. Any other is fetched from the "pictures"
// folder beside the document, at the picture's resource path (for http://host/live/stages.json,
// illust/stage/case21_after is http://host/live/pictures/illust/stage/case21_after.png),
// through the same HTTP client and limits as the document, checked by the picture decoder
// (a PNG within its size limits that decodes) and kept in the data folder's "pictures" folder,
// which the resources read pictures from when the assets lack them, so that a start without the
// network still shows them. At every start with the network each one is fetched again and the
// kept copy replaced when its bytes differ, so a picture changed on the server shows from that
// start on. A case is playable once every picture it names is built in or kept; until then it
// is loading, and a picture that can be had neither from the server nor from the folder leaves
// its case locked (one log line per picture).
class ContentPictures {
 public:
  enum class State { Ready, Loading, Missing };
  static constexpr const char* FOLDER = "pictures";
  // The kept pictures no case names any more are removed after this many days; the folder is
  // then held to the size bound by removing unnamed ones, oldest first.
  static constexpr int UNNAMED_KEEP_DAYS = 7;
  static constexpr uint64_t CACHE_LIMIT_BYTES = uint64_t{64} << 20;

  // The kept pictures' folder (in the data folder); the resources' content picture root.
  static std::string CacheDir();
  static void UseCache();
  // The resource paths of every picture a case names (its illustrations, question and answer
  // pictures), without repeats.
  static std::vector<std::string> Named(const Data& data);
  static std::string UrlFor(const std::string& documentUrl, const std::string& path);
  // Fetches every named picture the assets lack, for the accepted document at documentUrl.
  static Routine Fetch(std::string documentUrl, const std::vector<Data>& cases);
  // Pictures fetched at the same time.
  static constexpr size_t FETCHES_AT_ONCE = 64;
  static State StateOf(const Data& data);
  // Whether case `index` of the accepted document may be entered (its pictures are all there);
  // logs once per refusal otherwise.
  static bool CasePlayable(int index);
  // Moves on whenever a picture's state changes, for screens that show the states.
  static int version() { return _version; }
  // Removes kept pictures that none of `named` is, by the rules above (by the files' times).
  static void Tidy(const std::vector<std::string>& named);
  static void ResetStatics();

 private:
  static Routine FetchWanted(std::string documentUrl, std::vector<std::string> wanted);
  // Keeps or refuses one fetched picture and sets its state.
  static void Judge(const std::string& documentUrl, const std::string& path, const HttpRequest& request);
  static void Set(const std::string& path, State state);
  static inline std::map<std::string, State> _states;
  static inline int _version = 0;
};
