#pragma once
#include <string>

// One thing content-lint found in a document: an error (the game would misbehave or refuse
// the document) or a warning (it works but is probably not what the author meant). Path is
// the JSON path of the value ("data_android[0].section[1].answer_w"), empty for the whole.
struct LintFinding {
  enum class Level { Error, Warning };
  Level level = Level::Error;
  std::string path;
  std::string message;

  std::string ToString() const {
    std::string where = Where();
    return std::string(level == Level::Error ? "error" : "warning") + ": " + (path.empty() ? "(document)" : path) +
           (where.empty() ? "" : " (" + where + ")") + ": " + message;
  }

  // The case and section as a writer numbers them, from the path: "case 21, section 2" for
  // "data_android[20].section[1]..."; empty for a path outside the case lists.
  std::string Where() const {
    auto index = [&](const std::string& key, size_t from, size_t* end) -> long {
      if (path.compare(from, key.size() + 1, key + "[") != 0) return -1;
      size_t open = from + key.size() + 1, close = path.find(']', open);
      if (close == std::string::npos || close == open) return -1;
      for (size_t i = open; i < close; ++i)
        if (path[i] < '0' || path[i] > '9') return -1;
      *end = close + 1;
      return std::stol(path.substr(open, close - open));
    };
    size_t end = 0;
    long c = index("data_android", 0, &end);
    if (c < 0) c = index("data", 0, &end);
    if (c < 0) return {};
    std::string out = "case " + std::to_string(c + 1);
    size_t after = end;
    if (after < path.size() && path[after] == '.') {
      long s = index("section", after + 1, &end);
      if (s >= 0) out += ", section " + std::to_string(s + 1);
    }
    return out;
  }
};
