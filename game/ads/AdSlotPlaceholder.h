#pragma once
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SingletonComponent.h"

// Names of the ad slot managers set up so far, in call order (for the automation state).
inline std::vector<std::string>& AdSlotSetUpLog() {
  static std::vector<std::string> log;
  return log;
}

// Placeholder for a rectangle ad slot manager until the ad slots are built: it records
// that the readiness loop set it up and logs it, and does nothing else.
template <class Self>
class AdSlotPlaceholder : public SingletonComponent<Self> {
 public:
  void Setup() { MarkSetUp("Setup"); }
  void SetupADG() { MarkSetUp("SetupADG"); }
  // Nothing is shown by a placeholder, so there is nothing to hide.
  void HideRectangle() {}
  void HideADGRectangle() {}
  bool isSetUp() const { return _setUp; }

 private:
  void MarkSetUp(const char* op) {
    _setUp = true;
    std::string name = this->TypeName();
    AdSlotSetUpLog().push_back(name);
    Log::Info("### " + name + "." + op + " (ad slot placeholder)");
  }
  bool _setUp = false;
};
