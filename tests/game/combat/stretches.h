#pragma once

#include <optional>
#include <vector>

namespace Prototypes::Duvodoved::Gameplay {

// The lengths, in frames, of the runs of frames in which a picture was white, or of those between them when `_white` is
// false. Those before the first white frame and after the last are not counted.
inline std::vector<int> Stretches(const std::vector<bool>& _whiteFrames, bool _white = true) {
  std::vector<int> stretches;
  std::optional<bool> last;
  for (const bool white : _whiteFrames) {
    if (!last && !white) continue;
    if (white == _white && last == white) ++stretches.back();
    if (white == _white && last != white) stretches.push_back(1);
    last = white;
  }
  if (!_white && last == false) stretches.pop_back();
  return stretches;
}

}  // namespace Prototypes::Duvodoved::Gameplay
