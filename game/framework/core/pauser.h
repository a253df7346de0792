#pragma once

#include <string>
#include <vector>

#include "game/framework/core/utility_base.h"

namespace Prototypes {

class Pauser;

// Something that stops its own work while the game is paused. It leaves the pauser when it is destroyed.
class IPausable {
 public:
  IPausable() = default;
  IPausable(const IPausable&) = delete;
  virtual ~IPausable();

  virtual void SetPauseState(bool _pauseState) = 0;
  virtual std::string GetPausableDebugIdentifier() const = 0;

 protected:
  // Joins or leaves the pauser, unless it already has.
  void SetPauseDetectionState(bool _enabled);

 private:
  friend class Pauser;

  Pauser* pauser = nullptr;
};

// The game's one pause switch. Time itself runs on: pausing means telling everything registered, in order.
class Pauser : public UtilityBase<Pauser> {
 public:
  ~Pauser() override;

  void PauseRequest(bool _pauseGame);
  bool IsGamePaused() const { return isGamePaused; }

  // A newcomer is paused at once if the game is.
  void AddClass(IPausable& _class);
  void RemoveClass(IPausable& _class);

  void DebugPausables() const;

 private:
  std::vector<IPausable*> pausables;
  size_t nextToTell = 0;  // During a PauseRequest. Removals adjust it, so that nobody is skipped.
  bool isGamePaused = false;
};

// A component that follows the pauser while it is enabled.
class PausableBase : public Component, public IPausable {
 public:
  void SetPauseState(bool _pauseState) override { isPaused = _pauseState; }
  std::string GetPausableDebugIdentifier() const override { return GetName(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  bool isPaused = false;

 private:
  BOOST_DESCRIBE_CLASS(PausableBase, (Component), (), (), ())
};

}  // namespace Prototypes
