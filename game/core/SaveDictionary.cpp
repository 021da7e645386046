/*
 * Keeps its members in a vector and searches it from the front, so iteration yields insertion
 * order. The constructor feeds its list through Set, so a repeated key ends up with its last value
 * at its first position.
 */
#include "game/core/SaveDictionary.h"

#include "game/core/SaveValue.h"

SaveDictionary::SaveDictionary(std::initializer_list<Member> members) {
  for (const Member& m : members) Set(m.first, m.second);
}

void SaveDictionary::Set(std::string key, SaveValue value) {
  for (Member& m : _members)
    if (m.first == key) {
      m.second = std::move(value);
      return;
    }
  _members.emplace_back(std::move(key), std::move(value));
}

bool SaveDictionary::Contains(const std::string& key) const { return Find(key) != nullptr; }

// The pointer leads into the vector, so a later Set that adds a key can leave it dangling.
const SaveValue* SaveDictionary::Find(const std::string& key) const {
  for (const Member& m : _members)
    if (m.first == key) return &m.second;
  return nullptr;
}

size_t SaveDictionary::size() const { return _members.size(); }
bool SaveDictionary::empty() const { return _members.empty(); }
std::vector<SaveDictionary::Member>::const_iterator SaveDictionary::begin() const { return _members.begin(); }
std::vector<SaveDictionary::Member>::const_iterator SaveDictionary::end() const { return _members.end(); }
