/*
 * Membership is kept on both sides, as an entry in classesToUpdate and as the object's updater
 * pointer, and the two change together. Whichever side is destroyed first clears the link.
 */
#include "game/framework/core/class_updater.h"

#include "engine/core/type_name.h"

namespace Prototypes {

IUpdatable::~IUpdatable() { SetClassUpdateState(false); }

void IUpdatable::SetClassUpdateState(bool _enabled) {
  if (_enabled == IsUpdating()) return;
  if (_enabled) {
    ClassUpdater::Instance().AddClass(*this);
  } else {
    updater->RemoveClass(*this);
  }
}

ClassUpdater::~ClassUpdater() {
  // Objects that outlive the updater would otherwise call RemoveClass on it from their
  // destructors.
  for (IUpdatable* each : classesToUpdate) each->updater = nullptr;
}

void ClassUpdater::AddClass(IUpdatable& _class) {
  if (_class.updater) return Log::Info("Already updating this class " + FullTypeName(typeid(_class)));
  _class.updater = this;
  classesToUpdate.push_back(&_class);
}

void ClassUpdater::RemoveClass(IUpdatable& _class) {
  if (_class.updater != this) return Log::Info("Class not updating to be removed");
  _class.updater = nullptr;
  // The entry is sure to be found, since the updater pointer is set only along with it.
  classesToUpdate.erase(std::ranges::find(classesToUpdate, &_class));
}

void ClassUpdater::OnLateUpdate() {
  // Goes by index and reads the size each time, because an Update may add or remove entries, which
  // would invalidate iterators.
  for (size_t i = 0; i < classesToUpdate.size(); ++i) Guarded([&] { classesToUpdate[i]->Update(); });
}

}  // namespace Prototypes
