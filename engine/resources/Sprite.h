#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/resources/Picture.h"

// The part of a picture an Image shows. Pictures are imported at 100 pixels per unit,
// so a sprite's size in world units times 100 is its size in pixels (the play screen
// relies on that to find the picture size).
struct Sprite {
  std::shared_ptr<Picture> picture;
  std::string name;  // the resource path it was loaded from, or a given name
  float pixelsPerUnit = 100;

  Vector2 pixelSize() const {
    return picture ? Vector2{float(picture->width()), float(picture->height())} : Vector2{};
  }
  // Size in world units (bounds), as the engine reports it.
  Vector2 boundsSize() const { return pixelSize() / pixelsPerUnit; }

  static std::shared_ptr<Sprite> Of(std::shared_ptr<Picture> picture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->picture = std::move(picture);
    s->name = std::move(name);
    return s;
  }
};
