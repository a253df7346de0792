#include "engine/core/time.h"

#include "platform/time/clock.h"

namespace engine {

double Time::Real() { return platform::Clock::RealSeconds(); }

}  // namespace engine
