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

  // Defined where SaveValue is complete: an inline use of the members here would instantiate
  // the member pair while SaveValue is still only declared, which clang refuses.
  size_t size() const;
  bool empty() const;
  std::vector<Member>::const_iterator begin() const;
  std::vector<Member>::const_iterator end() const;

 private:
  std::vector<Member> _members;
};
