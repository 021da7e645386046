/*
 * Turns names from the scene into enum values, reporting unknown names through the reader.
 */
#include "game/ui/AnimationFields.h"

#include "engine/sceneio/FieldReader.h"
#include "engine/tween/Easing.h"

void AnimationFields::ReadEase(FieldReader& fields, const std::string& key, Ease& out) {
  std::string name;
  fields.Read(key, name);
  // An empty name is no error and leaves the caller's default in out.
  if (name.empty()) return;
  if (auto ease = Easing::Parse(name))
    out = *ease;
  else
    fields.Fail(key, "unknown ease \"" + name + "\"");
}

void AnimationFields::ReadLoopType(FieldReader& fields, const std::string& key, LoopType& out) {
  std::string name;
  fields.Read(key, name);
  if (name.empty()) return;
  // An unknown name also leaves out unchanged, besides the reported failure.
  if (auto type = ParseLoopType(name))
    out = *type;
  else
    fields.Fail(key, "expected Restart, Yoyo or Incremental");
}
