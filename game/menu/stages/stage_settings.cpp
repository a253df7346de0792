/*
 * Finds a stage's picture by a linear search of the settings; a stage with no entry is logged and
 * gets a default-made Sprite.
 */
#include "game/menu/stages/stage_settings.h"

#include "platform/text/enum_names.h"

namespace Prototypes::MainMenu {

Sprite StageSettings::GetStageImage(StageType _stage) const {
  const auto entry = std::ranges::find(settings, _stage, &Settings::StageType);
  if (entry != settings.end()) return entry->Image;
  Logger::LogError("Stage image not found " + platform::EnumName(_stage));
  return {};
}

}  // namespace Prototypes::MainMenu
