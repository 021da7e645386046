/*
 * Turns reference coordinates and object paths into pointer input, and reports where an object
 * stands on screen. A path is resolved afresh on each lookup, so no object pointer is held between
 * calls. Tapping builds on the lookup: the rectangle's centre becomes a screen point for both the
 * hit test and the press. No frame is run here; the automation commands advance one after the
 * input.
 */
#include "engine/automation/UiProbe.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiWalk.h"

void UiProbe::PointerDown(Vector2 ref) { _input.Down(_input.ReferenceToScreen(ref)); }
void UiProbe::PointerMove(Vector2 ref) { _input.Move(_input.ReferenceToScreen(ref)); }
void UiProbe::PointerUp(Vector2 ref) { _input.Up(_input.ReferenceToScreen(ref)); }

// The path from the root wins; only a name without a slash falls back to a search by name.
GameObject* UiProbe::Resolve(const std::string& path) const {
  if (path.empty()) return nullptr;
  Scene& scene = _input.scene();
  if (GameObject* go = scene.root().Find(path)) return go;
  return path.find('/') == std::string::npos ? scene.FindByName(path, true) : nullptr;
}

bool UiProbe::TapObject(const std::string& path) {
  ObjectInfo info = Find(path);
  if (!info.exists || !info.activeInHierarchy) return false;
  // Asked before the press, since handlers may change the scene. The tap is sent even when
  // something else covers the object; the result only tells which case it was.
  bool ok = Reaches(path);
  Vector2 screen = _input.ReferenceToScreen(info.reference.center());
  _input.Down(screen);
  _input.Up(screen);
  return ok;
}

bool UiProbe::Reaches(const std::string& path, GameObject** hitOut) const {
  // Cleared first, so the early return below leaves null rather than a stale pointer.
  if (hitOut) *hitOut = nullptr;
  ObjectInfo info = Find(path);
  if (!info.exists || !info.activeInHierarchy) return false;
  Vector2 screen = _input.ReferenceToScreen(info.reference.center());
  if (hitOut) *hitOut = _input.events().Raycast(screen);
  return _input.Hits(screen, Resolve(path));
}

UiProbe::ObjectInfo UiProbe::Find(const std::string& path) const {
  ObjectInfo info;
  GameObject* go = Resolve(path);
  if (!go) return info;
  info.exists = true;
  info.activeInHierarchy = go->activeInHierarchy();
  // Brings the canvases up to date before the node's rectangle is read.
  _input.UpdateCanvases();
  if (auto* t = go->GetComponent<Text>()) info.text = t->text;
  if (auto* im = go->GetComponent<Image>(); im && im->sprite()) info.picture = im->sprite()->name;
  if (auto* raw = go->GetComponent<RawImage>(); raw && raw->texture) info.picture = raw->texture->name();
  UiNode n;
  // Without a node the object still counts as existing, but with alpha 0 and its rectangles left
  // unset.
  if (!UiWalk::NodeOf(go, n)) {
    info.alpha = 0;
    return info;
  }
  auto* g = go->GetComponent<Graphic>();
  // An object with no graphic reports its group's alpha alone; a group at 0.5 with a colour alpha
  // of 0.5 gives 0.25.
  info.alpha = n.groupAlpha * (g ? g->color.a : 1.0f);
  Canvas* canvas = Canvas::RootOf(go);
  Vector2 tl = canvas->CanvasToReference({n.rect.x, n.rect.yMax()});
  info.reference = {tl.x, tl.y, n.rect.width, n.rect.height};
  Vector2 s0 = canvas->CanvasToScreen({n.rect.x, n.rect.yMax()});
  Vector2 s1 = canvas->CanvasToScreen({n.rect.xMax(), n.rect.y});
  float h = float(_input.screenHeight());
  // Flips y to run down from the window's top: with h 1000, edges at 900 and 700 give y 100,
  // height 200.
  info.windowPixels = {s0.x, h - s0.y, s1.x - s0.x, s0.y - s1.y};
  return info;
}
