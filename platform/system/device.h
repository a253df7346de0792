#pragma once

#include <string>

namespace platform {

// Facts about the machine that the game runs on.
class Device {
 public:
  // Such as "pt_BR", from the environment; empty when it names none.
  static std::string Locale();
  // What this process holds in RAM.
  static int UsedMemoryMegabytes();
  static int TotalMemoryMegabytes();
};

}  // namespace platform
