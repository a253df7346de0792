#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu/stages/stage_settings.h"

namespace Prototypes::MainMenu {

// Base of what shows the selected stage. It catches up whenever it is enabled, and follows the selection until it is
// disabled.
class SelectedStageView : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  virtual void ShowStage(StageType _stage) = 0;

  BOOST_DESCRIBE_CLASS(SelectedStageView, (Component), (), (), ())
};

// The selected stage's picture in the lobby.
class StageImageSetter : public SelectedStageView {
 private:
  void ShowStage(StageType _stage) override { image->SetSprite(stageSettings->GetStageImage(_stage)); }

  Ref<Image> image;
  std::shared_ptr<StageSettings> stageSettings;
  BOOST_DESCRIBE_CLASS(StageImageSetter, (SelectedStageView), (), (), (image, stageSettings))
};

// The selected stage's name in the lobby, numbered from the second stage on.
class CurrentStageNameSetter : public SelectedStageView {
 private:
  void ShowStage(StageType _stage) override;

  Ref<Label> text;
  BOOST_DESCRIBE_CLASS(CurrentStageNameSetter, (SelectedStageView), (), (), (text))
};

}  // namespace Prototypes::MainMenu
