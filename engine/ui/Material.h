#pragma once
#include <map>
#include <string>

// Named float properties of an element's drawing, such as "_EffectAmount" on the
// illustration (1 darkens and desaturates the picture fully, 0 shows it plain). Each
// element owns its own material; the renderer reads the properties it knows.
class Material {
 public:
  void SetFloat(const std::string& name, float value) { _floats[name] = value; }
  float GetFloat(const std::string& name, float fallback = 0) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? fallback : it->second;
  }
  bool HasProperty(const std::string& name) const { return _floats.count(name) != 0; }

 private:
  std::map<std::string, float> _floats;
};
