#pragma once

#include <optional>
#include <string>

#include "tests/playtest/autoplay.h"

namespace playtest {

// How one run went. Times are game seconds, without the pauses.
struct RunReport {
  // One line of KEY=VALUE pairs that starts with "RUN", for scripts/balance to read.
  std::string Describe() const;

  std::string stage;
  std::string weapon;
  int damage = 0;
  int health = 0;

  bool isWon = false;
  double seconds = 0;
  std::optional<double> firstLevelUp;
  int level = 1;
  int kills = 0;
  int coins = 0;
  // Enemies in view, outside the boss fights.
  double meanCrowd = 0;
  int largestCrowd = 0;
  // For each goal that was begun: its length, the percent of health lost in it, and the hero's level at its end.
  std::string goals;
  std::string abilities;
};

// Has the bot play the run that is loading or under way, up to its results. With `_takesShots` it saves a picture every
// half minute, and more often in a boss fight. A run that outlasts any stage counts as lost.
RunReport PlayRun(Driver& _driver, Footwork _footwork, bool _takesShots = false);

}  // namespace playtest
