#pragma once
#include <optional>
#include <string_view>

// How a looping tween begins its next cycle: Restart jumps back to the start value, Yoyo
// plays the same eased curve backwards, Incremental carries on from where the cycle ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Reads a loop type as scene data spells it; nothing for an unknown name.
inline std::optional<LoopType> ParseLoopType(std::string_view name) {
  if (name == "Restart") return LoopType::Restart;
  if (name == "Yoyo") return LoopType::Yoyo;
  if (name == "Incremental") return LoopType::Incremental;
  return std::nullopt;
}
