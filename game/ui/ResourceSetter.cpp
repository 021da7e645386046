/*
 * Puts the resource groups back to their default-constructed values and builds full paths by
 * filling the slot in a path pattern.
 */
#include "game/ui/ResourceSetter.h"

void ResourceSetter::ResetDefaultPath() {
  _top = TopResource{};
  _StageSelect = StageResource{};
  _play = PlayResource{};
  _miss = MissResource{};
  _retry = RetryResource{};
  _clear = ClearResource{};
  _next = NextResource{};
  _trap = TrapResource{};
  _question = QuestionResource{};
  _config = ConfigResource{};
  _hint = HintResource{};
  _review = ReviewResource{};
  _offline = OfflineResource{};
  _network = NetworkResource{};
  _qanda = QandAResource{};
}

void ResourceSetter::Apply(const std::string& /*basepath*/) {}

// Searches only the pattern, so a "{0}" inside the file name stays as text. "a/{0}.png" with "b"
// gives "a/b.png"; a pattern without a slot comes back unchanged.
std::string ResourceSetter::FullPath(const std::string& path, const std::string& file) {
  static const std::string kSlot = "{0}";
  std::string out;
  size_t from = 0;
  for (size_t at = path.find(kSlot); at != std::string::npos; at = path.find(kSlot, from)) {
    out.append(path, from, at - from).append(file);
    from = at + kSlot.size();
  }
  return out.append(path, from, std::string::npos);
}
