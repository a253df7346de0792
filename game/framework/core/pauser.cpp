/*
 * PauseRequest stores the new state and passes it to each registered object through SetPauseState.
 * Components built on PausableBase join when they are enabled and leave when they are disabled, so
 * they catch up with the present state on the way in.
 */
#include "game/framework/core/pauser.h"

#include "engine/core/type_name.h"

namespace Prototypes {

IPausable::~IPausable() { SetPauseDetectionState(false); }

void IPausable::SetPauseDetectionState(bool _enabled) {
  if (_enabled == (pauser != nullptr)) return;
  if (_enabled) {
    Pauser::Instance().AddClass(*this);
  } else {
    pauser->RemoveClass(*this);
  }
}

Pauser::~Pauser() {
  for (IPausable* each : pausables) each->pauser = nullptr;
}

void Pauser::PauseRequest(bool _pauseGame) {
  // Requests aren't counted: after two pauses, a single resume sets the game running.
  if (std::exchange(isGamePaused, _pauseGame) == _pauseGame) return;
  // A request made from inside this walk restarts it and runs it to the end, which also ends this one.
  for (nextToTell = 0; nextToTell < pausables.size();) {
    // The index moves on before the call, since RemoveClass takes every entry below nextToTell as
    // already told.
    Guarded([&] { pausables[nextToTell++]->SetPauseState(isGamePaused); });
  }
}

void Pauser::AddClass(IPausable& _class) {
  if (_class.pauser) return Log::Info("Already updating this class " + FullTypeName(typeid(_class)));
  _class.pauser = this;
  pausables.push_back(&_class);
  if (isGamePaused) _class.SetPauseState(true);
}

void Pauser::RemoveClass(IPausable& _class) {
  if (_class.pauser != this) return Log::Info("Class not paused to be removed: " + _class.GetPausableDebugIdentifier());
  _class.pauser = nullptr;
  const auto entry = std::ranges::find(pausables, &_class);
  // If entry 2 removes itself while it is being told, nextToTell goes from 3 back to 2, where the
  // following entry has just moved.
  if (static_cast<size_t>(entry - pausables.begin()) < nextToTell) --nextToTell;
  pausables.erase(entry);
}

void Pauser::DebugPausables() const {
  Logger::LogDebug(fmt::format("Pausables amount: {}", pausables.size()));
  for (size_t i = 0; i < pausables.size(); ++i) {
    const IPausable& each = *pausables[i];
    Logger::LogDebug(fmt::format("Pasauble {} {}, identifier: {}", i, FullTypeName(typeid(each)),
                                 each.GetPausableDebugIdentifier()));
  }
}

void PausableBase::OnEnable() {
  // AddClass tells a newcomer only about a pause, so a resume that was missed while disabled has
  // to be picked up here.
  SetPauseState(Pauser::Instance().IsGamePaused());
  SetPauseDetectionState(true);
}

void PausableBase::OnDisable() { SetPauseDetectionState(false); }

}  // namespace Prototypes
