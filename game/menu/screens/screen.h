#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::MainMenu {

// From left to right, which decides the side that a tab slides in from.
BOOST_DEFINE_ENUM_CLASS(ScreenType, Shop, Equipment, Lobby, Kingdom)

// Base of a tab of the main menu. Opening an open tab, or closing a closed one, does no harm.
class Screen : public Component {
 public:
  // Once, as the scene starts.
  virtual void Init() = 0;
  virtual void OpenScreen() = 0;
  virtual void CloseScreen() = 0;
  virtual bool IsOpened() const = 0;

 protected:
  static void SetObjectsState(const std::vector<Ref<Object>>& _objects, bool _active) {
    for (const Ref<Object>& each : _objects) each->SetActive(_active);
  }

 private:
  BOOST_DESCRIBE_CLASS(Screen, (Component), (), (), ())
};

// A tab of the menu as the scene lists it.
struct ScreenByType {
  ScreenType screenType = ScreenType::Shop;
  Ref<Screen> screen;
  BOOST_DESCRIBE_CLASS(ScreenByType, (), (screenType, screen), (), ())
};

}  // namespace Prototypes::MainMenu
