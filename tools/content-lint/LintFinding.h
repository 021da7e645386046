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
    return std::string(level == Level::Error ? "error" : "warning") + ": " +
           (path.empty() ? "(document)" : path) + ": " + message;
  }
};
