#pragma once

// One timing record of a platform block's "trap" list. Kept in the model only: the
// content manager hands the list out, and no screen reads it.
struct Trap {
  double Avarage = 0;
  double Appear = 0;
};
