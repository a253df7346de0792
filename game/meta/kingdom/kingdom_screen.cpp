/*
 * Opens and closes the kingdom's tab with a flag and a picture, and passes set-up and each opening
 * on to the controller, which is not told of a closing.
 */
#include "game/meta/kingdom/kingdom_screen.h"

#include "game/framework/audio/audio_manager.h"
#include "game/meta/kingdom/kingdom_controller.h"

namespace Prototypes::Kingdom {

void KingdomScreen::Init() { kingdomController->Init(); }

void KingdomScreen::OpenScreen() {
  isOpened = true;
  graphic->SetActive(true);
  kingdomController->KingdomOpened();
  AudioManager::SetStateValue(musicState);
}

void KingdomScreen::CloseScreen() {
  isOpened = false;
  graphic->SetActive(false);
}

}  // namespace Prototypes::Kingdom
