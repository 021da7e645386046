#pragma once
#include <string>
#include <vector>

#include "core/Log.h"
#include "scene/SingletonComponent.h"

// Owner of the dialogs, the header bar and the dimming image. Placeholder until the
// dialog framework is built: it keeps the names of the dialogs asked for, in order.
class UIManager : public SingletonComponent<UIManager> {
 public:
  float DialogDispTime = 0.3f;

  void Initialize() { Log::Info("### UIManager.Initialize (dialog placeholder)"); }
  void ShowNoAniDialog(const std::string& name) {
    Log::Info("### UIManager.ShowNoAniDialog " + name + " (dialog placeholder)");
    shownDialogs.push_back(name);
  }
  void HideDialog(const std::string& name) { std::erase(shownDialogs, name); }
  bool IsShown(const std::string& name) const {
    for (auto& n : shownDialogs)
      if (n == name) return true;
    return false;
  }
  std::vector<std::string> shownDialogs;
};
