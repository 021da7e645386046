#pragma once
#include <memory>
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

// A picture element. With no sprite it fills its rectangle with its colour (panels,
// covers, touch blockers); with a sprite whose picture failed to load it draws nothing
// but still takes taps. The material's "_EffectAmount" darkens and desaturates it.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Loads the sprite by resource path (logs and shows nothing when it is missing).
  void SetSprite(const std::string& resourcePath);
  // Sizes the rectangle to the picture's pixel size.
  void SetNativeSize();

  void Draw(UiPainter& painter, const UiNode& node) const override;

 private:
  std::shared_ptr<Sprite> _sprite;
  bool _missing = false;  // a sprite was asked for and could not be loaded
};
