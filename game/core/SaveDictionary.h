#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class SaveValue;

// A string-keyed dictionary that remembers the order its keys were first added in; the
// save file lists members in exactly that order. Setting an existing key replaces its
// value in place. Lookups are linear: save entries hold a handful of members.
class SaveDictionary {
 public:
  using Member = std::pair<std::string, SaveValue>;

  SaveDictionary() = default;
  SaveDictionary(std::initializer_list<Member> members);

  void Set(std::string key, SaveValue value);
  bool Contains(const std::string& key) const;
  const SaveValue* Find(const std::string& key) const;

  size_t size() const { return _members.size(); }
  bool empty() const { return _members.empty(); }
  std::vector<Member>::const_iterator begin() const { return _members.begin(); }
  std::vector<Member>::const_iterator end() const { return _members.end(); }

 private:
  std::vector<Member> _members;
};
