#pragma once
#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"

class GameObject;

// The rectangle of a GameObject in its parent's space (y up, units of the 750x1334
// reference canvas). size = parentSize * (anchorMax - anchorMin) + sizeDelta; the pivot
// sits at parentMin + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition.
// Local position is the pivot relative to the parent's pivot, so a child with centred
// anchors at local (0, 0) sits on its parent's centre.
class RectTransform {
 public:
  explicit RectTransform(GameObject* owner) : _owner(owner) {}

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  Vector3 localScale{1, 1, 1};
  float localZ = 0;
  // Rotation is kept for the few utilities that read it; the UI draws without rotation.
  Vector3 localEulerAngles{0, 0, 0};

  GameObject* gameObject() const { return _owner; }
  RectTransform* parent() const;

  // The size of the parent's rectangle (a root uses its own sizeDelta as its size).
  Vector2 ParentSize() const;
  Vector2 size() const;
  // This rectangle in its own local space: origin at the pivot.
  Rect rect() const;

  Vector3 localPosition() const;
  void SetLocalPosition(Vector3 p);

  // Points between this rectangle's local space and root (canvas) space.
  Vector2 LocalToWorld(Vector2 p) const;
  Vector2 WorldToLocal(Vector2 p) const;
  Vector2 lossyScale() const;
  Vector3 position() const;  // world position of the pivot
  void SetPosition(Vector3 p);
  // The rotation in world space: the local rotations from the root down combined.
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);

  // Sets the size along both axes regardless of anchors (as SetSizeWithCurrentAnchors).
  void SetSize(Vector2 size);

 private:
  GameObject* _owner;
};
