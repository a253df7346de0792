#pragma once

#include "engine/render/sprite.h"
#include "game/framework/foundation.h"
#include "game/menu/stages/stage_type.h"

namespace Prototypes::MainMenu {

// The menu's picture of each stage, in the order of play.
class StageSettings : public DataAsset {
 public:
  struct Settings {
    Prototypes::StageType StageType{};
    Sprite Image;
    BOOST_DESCRIBE_CLASS(Settings, (), (StageType, Image), (), ())
  };

  const std::vector<Settings>& GetStagesSettings() const { return settings; }
  Sprite GetStageImage(StageType _stage) const;

 private:
  std::vector<Settings> settings;
  BOOST_DESCRIBE_CLASS(StageSettings, (DataAsset), (), (), (settings))
};

}  // namespace Prototypes::MainMenu
