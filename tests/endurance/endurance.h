#pragma once

#include <algorithm>
#include <cstdlib>

// The endurance tests run a short form. `ENDURANCE=50 ./test -R Endurance` makes them go on fifty times as long.
inline int Rounds(int _shortForm) {
  const char* factor = std::getenv("ENDURANCE");
  return _shortForm * (factor ? std::max(std::atoi(factor), 1) : 1);
}
