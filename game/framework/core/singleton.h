#pragma once

#include <memory>

#include "game/framework/foundation.h"

namespace Prototypes {

// Base of the managers that scenes hold once. The first copy to be created is the instance; a later copy destroys its
// whole object. An override of OnCreate calls this one first and sets itself up only if IsInstance().
template <class T>
class Singleton : public Component {
 public:
  // Empty while no scene holds one.
  static Ref<T> Instance() { return instance; }

 protected:
  void OnCreate() override { SetInstance(); }
  bool IsInstance() const { return instance.GetHandle() == GetHandle(); }

  void SetInstance() {
    if (!instance) {
      instance = static_cast<T*>(this);
      if (dontDestroyOnLoad) GetObject().KeepAcrossScenes();
    } else if (!IsInstance()) {
      GetObject().Destroy();
    }
  }

 private:
  static inline Ref<T> instance;

  bool dontDestroyOnLoad = false;
  BOOST_DESCRIBE_CLASS(Singleton, (Component), (), (), (dontDestroyOnLoad))
};

// The same for a plain class, made on first use and kept for the process.
template <class T>
class SingletonClass : public Tracked {
 public:
  static void TryCreateInstance() {
    if (instance) return;
    instance = std::make_unique<T>();
    static_cast<SingletonClass&>(*instance).Init();
  }

 protected:
  virtual void Init() = 0;

  static inline std::unique_ptr<T> instance;
};

}  // namespace Prototypes
