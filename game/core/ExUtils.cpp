/*
 * Helpers for scene objects: logging, removing an object tree, mirroring meshes and positions
 * across x = 0, and playing a one-shot particle effect. The mirroring helpers change their
 * argument in place and accept null.
 */
#include "game/core/ExUtils.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/ui/ParticleManager.h"
#include "game/ui/ParticleSystem.h"
#include "game/ui/ParticleTemplate.h"

void ExUtils::DeviceLog(const std::string& msg) { Log::Info(msg); }

namespace {
// Switches the parent off before its children, and asks for its destruction only after theirs.
void KillTree(GameObject* go) {
  go->SetActive(false);
  for (auto& child : go->children()) KillTree(child.get());
  if (Scene* s = go->scene()) s->Destroy(go);
}
}  // namespace

// An object already inactive is left alone, so a repeated call does nothing.
void ExUtils::KillGo(GameObject* go) {
  if (!go || !go->activeInHierarchy()) return;
  KillTree(go);
}

Mesh* ExUtils::Flip(Mesh* mesh) {
  if (!mesh) return nullptr;
  for (auto& v : mesh->vertices) v.x = -v.x;
  // Mirroring reverses the winding of each triangle; swapping its outer indices, (0,1,2) to
  // (2,1,0), turns the faces back.
  return FlipNormals(mesh);
}

Mesh* ExUtils::FlipNormals(Mesh* mesh) {
  if (!mesh || mesh->triangles.size() < 3) return mesh;
  for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) std::swap(mesh->triangles[i], mesh->triangles[i + 2]);
  return mesh;
}

void ExUtils::FlipPosition(GameObject* go, bool withRotation) {
  if (!go) return;
  RectTransform& t = go->transform();
  Vector3 p = t.position();
  t.SetPosition({-p.x, p.y, p.z});
  if (!withRotation) return;
  Vector3 angles = t.rotation().eulerAngles();
  float turns = angles.y / 90.0f;
  // Quarter turns about y are kept: 90 stays 90, while 30 becomes -30.
  if (std::fabs(turns - std::round(turns)) > 1e-4f) t.SetRotation(Quaternion::Euler({angles.x, -angles.y, angles.z}));
}

void ExUtils::ShowPs(const std::string& path, Vector3 pos, Vector3 scale) {
  auto effect = ParticleTemplate::Load(path);
  if (!effect) return;
  GameObject* parent = nullptr;
  if (ParticleManager* manager = ParticleManager::InstanceOrNull())
    parent = manager->EffectParent();
  else if (Scene* s = Scene::Current())
    if (Canvas* canvas = s->FindObjectOfType<Canvas>()) parent = canvas->gameObject();
  if (!parent) {
    Log::Error("ExUtils.ShowPs: no particle layer or canvas to show \"" + path + "\" on");
    return;
  }
  ParticleSystem* ps = ParticleSystem::Spawn(effect, *parent, pos, 1);
  ps->transform().localScale = scale;
  ps->Play();
  // The effect removes itself after one duration, so callers keep no handle.
  ps->DestroyAfter(ps->duration());
}
