#pragma once
#include <string>

class GameObject;

// Named messages to an object: every component on it whose type registered a method of
// that name (ComponentRegistry::RegisterMethod, the same table the scene files bind events
// to) runs it. A sender needs no header of the receiver, only its object's name.
class Messages {
 public:
  // False, with a warning, when the object is missing or nothing on it takes the message.
  static bool Send(GameObject* target, const std::string& method);
};
