#pragma once
#include <string>

#include "Mesh.h"
#include "core/Math.h"

class GameObject;

// Debug and scene utilities. The colour debug lines do nothing in this build (callers
// still build their arguments); the rest act on the scene or on meshes.
class ExUtils {
 public:
  static void DeviceLog(const std::string& msg);
  static void DebugLog(const std::string&) {}
  static void DebugRed(const std::string&) {}
  static void DebugCyan(const std::string&) {}
  static void DebugYellow(const std::string&) {}
  static void DebugBlue(const std::string&) {}
  static void EditPause() {}

  // Hides and destroys an active object and everything under it.
  static void KillGo(GameObject* go);
  static Mesh* Flip(Mesh* mesh);
  static Mesh* FlipNormals(Mesh* mesh);
  static void FlipPosition(GameObject* go, bool withRotation);
};
