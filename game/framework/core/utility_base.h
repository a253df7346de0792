#pragma once

#include "engine/scene/scenes.h"
#include "game/framework/foundation.h"

namespace Prototypes {

// The set-up that a service runs once, when it is first asked for.
struct IInitable {
  virtual ~IInitable() = default;
  virtual void Init() = 0;
};

// Marks the persistent "Utility" object, which carries the services that no scene holds.
class UtilityHolder : public Component {
 public:
  static UtilityHolder& Instance();

  // False in the background and during a scene change, when code that is tearing down should leave services unmade.
  static bool CanCreateUtilities();
};

// Base of a service that is created on the "Utility" object when it is first asked for.
template <class T>
class UtilityBase : public Component, public IInitable {
 public:
  static T& Instance() {
    if (!instance) {
      instance = UtilityHolder::Instance().GetObject().AddComponent<T>();
      instance->Init();
    }
    return *instance;
  }

  static bool InstanceExist() { return static_cast<bool>(instance); }
  static bool CanCreateInstance() { return UtilityHolder::CanCreateUtilities(); }

  void Init() override {}

 protected:
  virtual bool DestroyOnSceneChange() const { return false; }

  void OnEnable() override {
    Scenes::OnUnloaded.Add(this, [this] {
      if (DestroyOnSceneChange()) DestroyComponent();
    });
  }
  void OnDisable() override { Scenes::OnUnloaded.Remove(this); }

 private:
  static inline Ref<T> instance;
};

}  // namespace Prototypes
