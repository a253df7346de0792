/*
 * Declares the call that registers the crowd test's component types.
 */
#pragma once

namespace Prototypes::Tests::PerformanceTest {

void RegisterCrowd();

}  // namespace Prototypes::Tests::PerformanceTest
