#pragma once

#include <string>
#include <vector>

#include "game/framework/core/utility_base.h"

namespace Prototypes {

class ClassUpdater;

// A plain object that wants a step every frame. It leaves the updater when it is destroyed.
class IUpdatable {
 public:
  IUpdatable() = default;
  IUpdatable(const IUpdatable&) = delete;
  virtual ~IUpdatable();

  virtual void Update() = 0;
  virtual std::string GetDebugIdentifier() const = 0;

 protected:
  bool IsUpdating() const { return updater != nullptr; }
  // Joins or leaves the updater, unless it already has.
  void SetClassUpdateState(bool _enabled);

 private:
  friend class ClassUpdater;

  ClassUpdater* updater = nullptr;
};

// Steps the registered objects in the late update, in order of registration, also while the game is paused. One that is
// added during the walk is stepped in it; one that removes itself makes the next miss that frame.
class ClassUpdater : public UtilityBase<ClassUpdater> {
 public:
  ~ClassUpdater() override;

  void AddClass(IUpdatable& _class);
  void RemoveClass(IUpdatable& _class);

 private:
  void OnLateUpdate() override;

  std::vector<IUpdatable*> classesToUpdate;
};

}  // namespace Prototypes
