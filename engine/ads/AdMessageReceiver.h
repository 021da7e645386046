#pragma once
#include <string>

class GameObject;

// A component that takes named messages from an ad SDK (the second network speaks only
// this way). Deliver finds the object by name and hands the message to each receiver on it.
class AdMessageReceiver {
 public:
  virtual ~AdMessageReceiver() = default;
  virtual void OnAdMessage(const std::string& method, const std::string& message) = 0;

  // False when no active object of that name carries a receiver (the message is lost, as
  // the platform's own delivery would lose it).
  static bool Deliver(const std::string& objectName, const std::string& method, const std::string& message);
};
