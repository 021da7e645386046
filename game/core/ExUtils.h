#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/core/Mesh.h"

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
  // Plays the particle template at resource `path` once at world position `pos` with
  // local scale `scale`, and destroys it after the template's duration. Drawn on the
  // particle manager's layer (else the first canvas); nothing but a log line when the
  // template or a canvas is missing.
  static void ShowPs(const std::string& path, Vector3 pos, Vector3 scale);
};
