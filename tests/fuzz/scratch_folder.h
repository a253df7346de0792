#pragma once

#include <filesystem>

// A folder of the fuzzer's own, for readers that take a path, emptied before each input.
const std::filesystem::path& FreshScratchFolder();
