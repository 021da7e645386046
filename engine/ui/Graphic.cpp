/*
 * Creates the material on first request; materialOrNull reads it without creating one.
 */
#include "engine/ui/Graphic.h"

Material& Graphic::material() {
  if (!_material) _material = std::make_unique<Material>();
  return *_material;
}
