#pragma once

#include "sdk/core/system/haptics_plugin.h"
#include "standins/journal.h"

namespace standins {

// A desktop has nothing to shake, so this only keeps count.
class HapticsStandIn : public sdk::HapticsPlugin {
 public:
  void Init() override { journal.Add("Init"); }
  void Vibrate() override { journal.Add("Vibrate"); }

  Journal<> journal;
};

}  // namespace standins
