#pragma once
#include <cstdint>
#include <mutex>
#include <random>

#include "tools/content-server/Fault.h"

// The "fails now and then" fault of the content server: each request draws, with a fixed
// seed, whether it fails (at the given rate) and how: an error status (500 or 503), an empty
// body, a connection closed part-way through the body, or a late answer. ContentServer owns
// one and draws for every request that is not a control request; the worker threads share it.
class RandomFault {
 public:
  // rate 0 never fails; 1 fails every request.
  RandomFault(double rate, uint32_t seed);

  // No fault (every field empty) for a request that goes through.
  Fault Draw();

 private:
  double _rate;
  std::mutex _mutex;
  std::mt19937 _engine;
};
