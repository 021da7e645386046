/*
 * Computes layout on demand from anchors, pivot, offset and scale, caching nothing, so a change to
 * a parent shows in its children at the next query. Sizes and positions are found by recursing
 * towards the root, and the setters solve the same formulas backwards for sizeDelta,
 * anchoredPosition or the local angles.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

RectTransform* RectTransform::parent() const {
  GameObject* p = _owner ? _owner->parent() : nullptr;
  return p ? &p->transform() : nullptr;
}

Vector2 RectTransform::ParentSize() const {
  RectTransform* p = parent();
  return p ? p->size() : Vector2{0, 0};
}

Vector2 RectTransform::size() const {
  Vector2 ps = ParentSize();
  // A parent 750 wide with anchors 0 and 1 and a sizeDelta of -40 gives 710; with equal anchors
  // the parent's size drops out and sizeDelta is the size.
  return ps * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

Vector3 RectTransform::localPosition() const {
  RectTransform* p = parent();
  if (!p) return {anchoredPosition.x, anchoredPosition.y, localZ};
  Vector2 ps = p->size();
  // The anchor point measured from the parent's pivot. For a parent 750 wide with pivot 0.5 and
  // both anchors at 0 it is -375, so an anchoredPosition of 20 gives local x -355.
  Vector2 anchorRef = ps * (Vector2::Lerp(anchorMin, anchorMax, pivot) - p->pivot);
  Vector2 lp = anchoredPosition + anchorRef;
  return {lp.x, lp.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 lp) {
  Vector3 cur = localPosition();
  // Moving by the difference leaves the anchor part alone: going from local x -355 to -300 turns
  // an anchoredPosition of 20 into 75.
  anchoredPosition = anchoredPosition + Vector2{lp.x - cur.x, lp.y - cur.y};
  localZ = lp.z;
}

Vector2 RectTransform::LocalToWorld(Vector2 p) const {
  Vector3 lp = localPosition();
  Vector2 inParent{lp.x + p.x * localScale.x, lp.y + p.y * localScale.y};
  RectTransform* par = parent();
  return par ? par->LocalToWorld(inParent) : inParent;
}

Vector2 RectTransform::WorldToLocal(Vector2 p) const {
  RectTransform* par = parent();
  // Undoes LocalToWorld in reverse: the ancestors' offsets and scales come off first, then this
  // rectangle's own.
  Vector2 inParent = par ? par->WorldToLocal(p) : p;
  Vector3 lp = localPosition();
  // A zero scale has no inverse, so a tiny value stands in to avoid dividing by zero.
  float sx = localScale.x == 0 ? 1e-6f : localScale.x;
  float sy = localScale.y == 0 ? 1e-6f : localScale.y;
  return {(inParent.x - lp.x) / sx, (inParent.y - lp.y) / sy};
}

Vector2 RectTransform::lossyScale() const {
  RectTransform* par = parent();
  Vector2 s{localScale.x, localScale.y};
  return par ? s * par->lossyScale() : s;
}

Vector3 RectTransform::position() const {
  Vector2 w = LocalToWorld({0, 0});
  return {w.x, w.y, localZ};
}

void RectTransform::SetPosition(Vector3 p) {
  RectTransform* par = parent();
  Vector2 inParent = par ? par->WorldToLocal(p.xy()) : p.xy();
  // Only x and y are converted through the parents; z is stored as localZ, which is also what
  // position() returns.
  SetLocalPosition({inParent.x, inParent.y, p.z});
}

Quaternion RectTransform::rotation() const {
  Quaternion local = Quaternion::Euler(localEulerAngles);
  RectTransform* par = parent();
  return par ? par->rotation() * local : local;
}

void RectTransform::SetRotation(const Quaternion& world) {
  RectTransform* par = parent();
  // World is parent times local, so the parent's inverse goes on the left to recover the local
  // rotation.
  localEulerAngles = (par ? par->rotation().Inverse() * world : world).eulerAngles();
}

void RectTransform::SetSize(Vector2 s) {
  Vector2 ps = ParentSize();
  // Inverts size(): for 710 inside a stretched parent of 750 it stores -40. The result holds for
  // the parent's present size, and stretched anchors will still follow later changes.
  sizeDelta = s - ps * (anchorMax - anchorMin);
}
