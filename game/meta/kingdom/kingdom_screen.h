#pragma once

#include "engine/audio/audio_names.h"
#include "game/menu/screens/screen.h"

namespace Prototypes::Kingdom {

class KingdomController;

// The kingdom's tab. It only shows and hides the picture; a shop or popup that is open stays so.
class KingdomScreen : public MainMenu::Screen {
 public:
  void Init() override;
  void OpenScreen() override;
  void CloseScreen() override;
  bool IsOpened() const override { return isOpened; }

 private:
  Ref<Object> graphic;
  Ref<KingdomController> kingdomController;
  AudioState musicState;
  bool isOpened = false;
  BOOST_DESCRIBE_CLASS(KingdomScreen, (MainMenu::Screen), (), (), (graphic, kingdomController, musicState))
};

}  // namespace Prototypes::Kingdom
