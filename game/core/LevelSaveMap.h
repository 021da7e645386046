#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/core/LevelSaveData.h"

// The progress records by case index, iterated in insertion order (the order the save
// file lists them in). Replacing the record under a key keeps the key's first position.
class LevelSaveMap {
 public:
  using Record = std::shared_ptr<LevelSaveData>;

  bool Contains(int32_t key) const { return _records.count(key) != 0; }
  Record Get(int32_t key) const {
    auto it = _records.find(key);
    return it == _records.end() ? nullptr : it->second;
  }
  void Set(int32_t key, Record r) {
    if (!_records.count(key)) _order.push_back(key);
    _records[key] = std::move(r);
  }
  void Clear() {
    _records.clear();
    _order.clear();
  }
  size_t size() const { return _order.size(); }
  // Keys in insertion order.
  const std::vector<int32_t>& keys() const { return _order; }

 private:
  std::map<int32_t, Record> _records;
  std::vector<int32_t> _order;
};
