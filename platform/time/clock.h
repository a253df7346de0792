#pragma once

#include "platform/time/date_time.h"

namespace platform {

// The process's real-time and calendar clocks. Tests and playtests switch them to virtual time, where they move only
// when told to. Every function may be called from any thread.
class Clock {
 public:
  // Monotonic, since the process started. It runs on while the game is in the background.
  static double RealSeconds();
  static DateTime UtcNow();
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
  static DateTime ToLocal(DateTime _universal);
  static DateTime ToUniversal(DateTime _local);

  // Real time restarts at 0, the calendar at noon on Monday, 2 June 2025, and the local zone is the universal one, so
  // that a run is the same on every machine and every day. Calling it again changes nothing.
  static void UseVirtualTime();
  // Moves virtual real time and the calendar alike.
  static void Advance(double _seconds);

  // These move the calendar only, as a player who sets the device's clock does.
  static void SetUtcNow(DateTime _now);
  static void ShiftCalendar(TimeSpan _shift);
  // Replaces the machine's time zone.
  static void SetLocalOffset(TimeSpan _offset);
};

}  // namespace platform
