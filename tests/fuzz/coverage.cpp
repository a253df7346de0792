// GCC's coverage hooks, for libFuzzer. GCC calls one hook at the start of each basic block; a hash of that block and
// the one before it bumps a counter in the section whose counters libFuzzer reads as coverage. Its comparison hooks
// are libFuzzer's own, except those for floating point, which it lacks.

#include <cstddef>
#include <cstdint>

namespace {

constexpr size_t COUNTERS = 1 << 16;

}  // namespace

extern "C" {

__attribute__((section("__libfuzzer_extra_counters"), used)) std::uint8_t edgeCounters[COUNTERS];

__attribute__((no_sanitize_coverage, no_sanitize_address)) void __sanitizer_cov_trace_pc() {
  static thread_local std::uintptr_t previous = 0;
  const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  const std::uintptr_t hash = (block ^ (block >> 15)) * 0x9E3779B97F4A7C15ull >> 40;
  ++edgeCounters[(hash ^ previous) % COUNTERS];
  // Shifted, so that A then B and B then A count apart.
  previous = hash >> 1;
}

__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}

}  // extern "C"
