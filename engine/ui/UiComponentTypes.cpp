// The engine's own UI types as scene files name them, with the fields each takes.
#include "engine/resources/Resources.h"
#include "engine/sceneio/ComponentRegistry.h"
#include "engine/sceneio/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RuledLines.h"
#include "engine/ui/Text.h"

namespace {
// Reads the fields shared by the Graphic types. The readers of Image, RawImage, Text and
// RuledLines call it before reading their own fields.
void GraphicFields(Graphic& g, FieldReader& f) {
  f.Read("color", g.color);
  f.Read("raycastTarget", g.raycastTarget);
  // Material properties are optional, and their names are passed on as written, with no check
  // against a list of known ones.
  if (const nlohmann::json* j = f.Raw("material")) {
    if (!j->is_object()) return f.Fail("material", "expected {\"_Property\": number, ...}");
    for (auto& [k, v] : j->items()) {
      // Stops at the first value that is not a number; properties visited before it have already
      // been set.
      if (!v.is_number()) return f.Fail("material", "property \"" + k + "\" must be a number");
      g.material().SetFloat(k, v.get<float>());
    }
  }
}
}  // namespace

// Ties each type name used in scene files to its class and to a function that fills in its fields.
// Each function casts the Component it is given with an unchecked static_cast, so the type in the
// cast must match the one in its Register call. The names and field strings are the scene file
// format: renaming one here means changing the files that use it.
void RegisterUiComponentTypes() {
  ComponentRegistry::Register<Canvas>("Canvas", [](Component& c, FieldReader& f) {
    f.Read("sortingOrder", static_cast<Canvas&>(c).sortingOrder);
  });
  ComponentRegistry::Register<CanvasScaler>("CanvasScaler", [](Component& c, FieldReader& f) {
    auto& s = static_cast<CanvasScaler&>(c);
    f.Read("referenceResolution", s.referenceResolution);
    f.Read("matchWidthOrHeight", s.matchWidthOrHeight);
  });
  ComponentRegistry::Register<Image>("Image", [](Component& c, FieldReader& f) {
    auto& im = static_cast<Image&>(c);
    GraphicFields(im, f);
    std::string sprite;
    f.Read("sprite", sprite);
    // Goes through SetSprite with the resource name; an absent or empty name leaves the image's
    // sprite as it was.
    if (!sprite.empty()) im.SetSprite(sprite);
    bool native = false;
    f.Read("nativeSize", native);
    // Comes after SetSprite so that the sprite is already in place when the size is taken from it.
    // The flag is a local because it asks for one action at load and is not kept on the image.
    if (native) im.SetNativeSize();
  });
  ComponentRegistry::Register<RawImage>("RawImage", [](Component& c, FieldReader& f) {
    auto& raw = static_cast<RawImage&>(c);
    GraphicFields(raw, f);
    std::string texture;
    f.Read("texture", texture);
    // Without a name the texture stays null and the element draws nothing until code assigns one.
    if (!texture.empty()) raw.texture = Resources::LoadPicture(texture);
  });
  ComponentRegistry::Register<Text>("Text", [](Component& c, FieldReader& f) {
    auto& t = static_cast<Text&>(c);
    GraphicFields(t, f);
    f.Read("text", t.text);
    f.Read("font", t.font);
    f.Read("fontSize", t.fontSize);
    f.Read("lineSpacing", t.lineSpacing);
    f.Read("wrap", t.wrap);
    // The names follow the order of TextAnchor's values. Keep the two in step, since Text::Draw
    // also derives row and column from that order.
    f.ReadEnum("alignment", t.alignment,
               {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                "LowerCenter", "LowerRight"});
    f.ReadEnum("verticalOverflow", t.verticalOverflow, {"Overflow", "Truncate"});
  });
  ComponentRegistry::Register<RuledLines>("RuledLines", [](Component& c, FieldReader& f) {
    auto& r = static_cast<RuledLines&>(c);
    GraphicFields(r, f);
    // Rules do not take rays unless the file asks for it. GraphicFields has already read
    // raycastTarget, so the value is reset and read again: a file that leaves it out ends with
    // false, and one that says true ends with true.
    r.raycastTarget = false;
    f.Read("raycastTarget", r.raycastTarget);
    // With no text to follow, RowOrigin returns false and no rules are drawn.
    f.ComponentRef("text", r.text);
    f.Read("thickness", r.thickness);
  });
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](Component& c, FieldReader& f) {
    auto& g = static_cast<CanvasGroup&>(c);
    f.Read("alpha", g.alpha);
    f.Read("blocksRaycasts", g.blocksRaycasts);
    f.Read("interactable", g.interactable);
  });
  // This type and PressGuard have no settings, so they are registered without a reader;
  // PressGuard's quiet time is a constant in its class.
  ComponentRegistry::Register<RectMask2D>("RectMask2D");
  ComponentRegistry::Register<PressGuard>("PressGuard");
  ComponentRegistry::Register<ScrollRect>("ScrollRect", [](Component& c, FieldReader& f) {
    auto& s = static_cast<ScrollRect&>(c);
    // Without a content the scroll methods do nothing. A null viewport makes the ScrollRect use
    // its own rectangle.
    f.RectRef("content", s.content);
    f.RectRef("viewport", s.viewport);
    f.Read("horizontal", s.horizontal);
    f.Read("vertical", s.vertical);
    f.Read("scrollSensitivity", s.scrollSensitivity);
  });
  ComponentRegistry::Register<Button>("Button", [](Component& c, FieldReader& f) {
    auto& b = static_cast<Button&>(c);
    // This is the button's own flag, separate from the field of the same name on CanvasGroup.
    f.Read("interactable", b.interactable);
    f.Actions("onClick", b.onClick);
  });
}
