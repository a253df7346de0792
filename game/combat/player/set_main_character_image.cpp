/*
 * Takes the main image from the player settings and sets it on the first component found, logging
 * an error if there is neither.
 */
#include "game/combat/player/set_main_character_image.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/combat/stats/player_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void SetMainCharacterImage::OnFirstFrame() {
  const Sprite portrait = PlayerManager::GetSettings().GetMainImage();
  // Only logged; the empty sprite is still passed on below.
  if (!portrait) Logger::LogError("Main character image not found!");

  if (const auto renderer = GetComponent<SpriteRenderer>()) return renderer->SetSprite(portrait);
  if (const auto image = GetComponent<Image>()) return image->SetSprite(portrait);
  Logger::LogError("Can't set main character image");
}

}  // namespace Prototypes::Duvodoved::Gameplay
