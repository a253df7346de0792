#pragma once

#include <algorithm>
#include <cstdlib>

// The endurance tests run a short form, unless the environment variable ENDURANCE gives a factor.
inline int Rounds(int _shortForm) {
  const char* factor = std::getenv("ENDURANCE");
  return _shortForm * (factor ? std::max(std::atoi(factor), 1) : 1);
}
