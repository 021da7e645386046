#pragma once
#include <memory>

#include "engine/resources/Picture.h"
#include "engine/ui/Graphic.h"

// An element that shows a whole texture, such as a picture downloaded at run time. With
// no texture it draws nothing.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Picture> texture;

  void Draw(UiPainter& painter, const UiNode& node) const override {
    if (texture) painter.DrawPicture(texture.get(), node.rect, EffectiveColor(node), 0);
  }
};
