/*
 * Holds a picture element's sprite and draws it tinted through the painter, with _missing telling
 * a failed load from having no sprite.
 */
#include "engine/ui/Image.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  _sprite = std::move(sprite);
  // Setting null here means a plain colour fill, not a failed load, so Draw still paints.
  _missing = false;
}

void Image::SetSprite(const std::string& resourcePath) {
  _sprite = Resources::LoadSprite(resourcePath);
  _missing = !_sprite;
}

void Image::SetNativeSize() {
  if (_sprite && _sprite->picture) transform().SetSize(_sprite->pixelSize());
}

void Image::Draw(UiPainter& painter, const UiNode& node) const {
  if (_missing) return;
  float effect = materialOrNull() ? materialOrNull()->GetFloat("_EffectAmount") : 0.0f;
  painter.DrawPicture(_sprite ? _sprite->picture.get() : nullptr, node.rect, EffectiveColor(node), effect);
}
