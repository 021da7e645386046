#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

class GameObject;
class RectTransform;
class Text;

// Where a creative sits on the reference canvas. Margins are in reference units and
// move the creative away from the edges it is aligned to.
struct CreativePlacement {
  enum class Horizontal { Left, Center, Right };
  enum class Vertical { Top, Center, Bottom, Fill };
  Horizontal horizontal = Horizontal::Center;
  Vertical vertical = Vertical::Bottom;
  float marginLeft = 0, marginBottom = 0, marginRight = 0, marginTop = 0;

  static CreativePlacement BottomCenter() { return {}; }
  static CreativePlacement Centered() { return {Horizontal::Center, Vertical::Center}; }
  static CreativePlacement FullScreen() { return {Horizontal::Center, Vertical::Fill}; }
};

// What a sandbox creative shows: a clearly labelled test card of the ad's size.
struct CreativeSpec {
  std::string name;    // object name under the ad canvas (made unique)
  std::string title;   // e.g. "TEST AD"
  std::string kind;    // e.g. "Medium rectangle 300×250"
  std::string unit;    // the ad unit or location id
  Vector2 size;        // the card, reference units
  Color colour{0.1f, 0.45f, 0.5f, 1};
  std::string link;    // the advertiser page a tap on the card opens
  bool closeButton = false;
  bool fullWidthStrip = false;  // a strip across the canvas behind the card (banners)
};

// One test creative on the ad canvas: the object "AdCanvas/<name>" with the card
// "body" (a tap opens the advertiser link through the URL opener, then onClick) and,
// when asked for, "btn_close" (onClose). Full-screen creatives cover the whole canvas
// and take every tap. The object goes when the creative is destroyed.
class TestCreative {
 public:
  TestCreative(const CreativeSpec& spec, CreativePlacement placement, std::function<void()> onClick,
               std::function<void()> onClose = nullptr);
  ~TestCreative();
  TestCreative(const TestCreative&) = delete;
  TestCreative& operator=(const TestCreative&) = delete;

  void SetVisible(bool visible);
  bool visible() const;
  void Place(CreativePlacement placement);
  void SetBackground(Color colour);
  // A line at the top of a full-screen creative (the rewarded countdown); empty hides it.
  void SetBanner(const std::string& text);
  // The played part (0..1) of a full-screen creative's progress bar (the rewarded video).
  void SetProgress(float played);
  // The card's rectangle on the reference canvas (top-left, y down).
  Rect referenceRect() const;
  GameObject* object() const;

 private:
  GameObject* _root = nullptr;
  std::weak_ptr<void> _rootLife;
  Text* _bannerText = nullptr;
  RectTransform* _progress = nullptr;
  Vector2 _size;
  bool _fill = false;
  bool _strip = false;
};
