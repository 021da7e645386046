#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

union SDL_Event;
class EventSystem;
class FontLibrary;
class GameObject;
class RenderTarget;
class Scene;
class UiRenderer;

// The UI's face to the app loop and the automation driver: owns the window (or the
// offscreen target), the renderer, the font and the scene's event system. The app feeds
// it SDL events, runs the scene frame, then calls Render. Pointer calls and Find use
// reference coordinates: the 750x1334 canvas with the origin at its top-left, y down
// (the same pixels as a screenshot taken at 750x1334).
class UiSystem {
 public:
  struct Options {
    int width = 450;
    int height = 800;
    bool offscreen = false;  // headless: draw into a software surface
    bool resizable = true;
    std::string title = "Zuiketsu";
  };
  struct ObjectInfo {
    bool exists = false;
    bool activeInHierarchy = false;
    Rect reference;      // x, y of the top-left corner, y down, reference units
    Rect windowPixels;   // x, y of the top-left corner, y down, window pixels
    std::string text;    // of a Text on the object
    std::string picture; // resource path of an Image's sprite, or a RawImage texture's name
    float alpha = 1;     // the element's colour alpha times the canvas groups above
  };

  explicit UiSystem(const Options& options);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Adds the pointer-event and end-of-frame steps to the scene. Call once per scene.
  void Attach(Scene& scene);
  void HandleSdlEvent(const SDL_Event& event);
  // Draws and presents when something changed since the last frame drawn (or when forced);
  // returns whether it drew.
  bool Render(bool force = false);
  bool Screenshot(const std::string& pngPath);
  // Offscreen: new size. Window: sets the window's size.
  void Resize(int width, int height);
  int width() const;
  int height() const;

  // Automation pointer, in reference coordinates; dispatched at the next frame's
  // pointer-event step, in order.
  void PointerDown(Vector2 reference);
  void PointerMove(Vector2 reference);
  void PointerUp(Vector2 reference);
  // Presses and releases at the centre of the object at `path`; returns whether the
  // element hit there is that object or one below it (false when missing or hidden).
  bool TapObject(const std::string& path);
  ObjectInfo Find(const std::string& path) const;
  GameObject* Resolve(const std::string& path) const;

  Vector2 ReferenceToScreen(Vector2 reference) const;  // screen pixels, y up
  Vector2 ScreenToReference(Vector2 screen) const;
  EventSystem* events() const { return _events.get(); }
  RenderTarget& target() const { return *_target; }

 private:
  void UpdateCanvases() const;
  void Down(Vector2 screen);
  void Move(Vector2 screen);
  void Up(Vector2 screen);

  std::unique_ptr<RenderTarget> _target;
  std::unique_ptr<FontLibrary> _fonts;
  std::unique_ptr<UiRenderer> _renderer;
  std::unique_ptr<EventSystem> _events;
  Scene* _scene = nullptr;
  bool _touchDown = false;  // a finger is down: ignore the mouse events SDL makes from it
};
