#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiPainter.h"

// Base of every drawn element (Image, RawImage, Text): a colour whose alpha multiplies
// with the canvas groups above, whether taps hit it, and a material of float properties.
// A disabled graphic is neither drawn nor hit; its children are unaffected.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  Material& material();
  const Material* materialOrNull() const { return _material.get(); }

  // Draws this element for the node the walk computed.
  virtual void Draw(UiPainter& painter, const UiNode& node) const = 0;
  Color EffectiveColor(const UiNode& node) const { return {color.r, color.g, color.b, color.a * node.groupAlpha}; }

 private:
  std::unique_ptr<Material> _material;
};
