#include "tools/content-server/RandomFault.h"

RandomFault::RandomFault(double rate, uint32_t seed) : _rate(rate), _engine(seed) {}

Fault RandomFault::Draw() {
  Fault fault;
  if (_rate <= 0) return fault;
  std::lock_guard lock(_mutex);
  if (std::uniform_real_distribution<double>(0, 1)(_engine) >= _rate) return fault;
  switch (std::uniform_int_distribution<int>(0, 3)(_engine)) {
    case 0:
      fault.status = std::uniform_int_distribution<int>(0, 1)(_engine) ? 503 : 500;
      break;
    case 1:
      fault.empty = true;
      break;
    case 2:
      // Somewhere inside a small document or a picture's header, or right after the headers.
      fault.dropAfterBytes = std::uniform_int_distribution<long>(0, 64)(_engine);
      break;
    default:
      // Late, but well inside the game's 60-second time-out.
      fault.delayMs = std::uniform_int_distribution<long>(100, 1500)(_engine);
      break;
  }
  return fault;
}
