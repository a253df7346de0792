#pragma once

#include <functional>

#include "engine/core/application.h"
#include "standins/journal.h"

namespace standins {

// What the stand-in ad networks share: outcomes for tests to script, a journal without keys, and answers that wait for
// a later frame. Left alone, every load fills and every show opens.
class AdNetworkStandIn : public engine::Tracked {
 public:
  enum class LoadOutcome { Fills, NoFill, Fails };

  LoadOutcome loadOutcome = LoadOutcome::Fills;
  bool showsFail = false;
  Journal<> calls;

 protected:
  void Later(std::function<void()> _work) { engine::Application::Post(engine::Callback<>(this, std::move(_work))); }
};

}  // namespace standins
