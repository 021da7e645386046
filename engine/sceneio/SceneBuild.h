#pragma once
#include <functional>
#include <string>
#include <vector>

class GameObject;
class Scene;

// The state of one scene-file build, shared by the loader and the field readers: the
// node being built (for messages), the first failure, and the work left for when the
// whole tree exists (references, bound methods).
struct SceneBuild {
  Scene& scene;
  std::string file;      // the file the current node comes from
  std::string nodePath;  // the current node's path within the build
  std::string error;     // the first failure; the build is abandoned when set
  std::vector<std::function<void()>> deferred;

  explicit SceneBuild(Scene& s) : scene(s) {}
  void Fail(const std::string& message) {
    if (error.empty()) error = "scene file " + file + ": node \"" + nodePath + "\": " + message;
  }
  // Runs later work with the file and node it belongs to, for its messages.
  void Defer(std::function<void()> work) {
    deferred.push_back([this, f = file, n = nodePath, w = std::move(work)] {
      file = f;
      nodePath = n;
      w();
    });
  }
};
