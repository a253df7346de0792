#pragma once

#include <memory>
#include <vector>

#include "game/combat/abilities/ability_data.h"
#include "game/framework/animation/tween_holder.h"
#include "game/framework/ui/popups/popup_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class AbilitySelectionButton;

struct AbilityActivationInfo {
  std::shared_ptr<Gameplay::AbilityData> AbilityData;
  int ActivationsAmount = 0;  // 0 for one that the hero does not own.
};

// Offers a few abilities when the hero gains a level, and reports the one that the player taps or picks by its digit
// key. It has a background of its own, so it never takes the shared one from another popup.
class LevelUpPopup : public PopupBase {
 public:
  struct Settings : SettingsBase {
    int NextPlayerLevel = 0;
    std::vector<AbilityActivationInfo> Abilities;
    int AbilityLevelUpAmount = 1;
    Callback<const std::shared_ptr<AbilityData>&> OnAbilitySelected;
  };

  // Ignored while it is open.
  void ShowPopup(const SettingsBase& _settings) override;
  void HidePopup() override;

 private:
  void ShowButtons();
  void PrepareButton(AbilitySelectionButton& _button, int _index) const;
  void AbilityButtonClicked(AbilitySelectionButton& _button);
  Tween& ScaleGraphic(float _from, float _to, Ease _ease);

  Ref<Image> backgroundRenderer;
  Ref<Label> titleText;
  Ref<Transform> abilitiesParent;
  Ref<AbilitySelectionButton> abilityButtonPrefab;
  AudioEvent PlaySFXLevelUpOpened;
  AudioEvent PlaySFXLevelUpSelected;
  std::vector<Ref<AbilitySelectionButton>> spawnedAbilityButtons;
  TweenHolder lastTweenHolder;
  Settings levelUpPopSettings;
  bool popupOpened = false;
  BOOST_DESCRIBE_CLASS(LevelUpPopup, (PopupBase), (), (),
                       (backgroundRenderer, titleText, abilitiesParent, abilityButtonPrefab, PlaySFXLevelUpOpened,
                        PlaySFXLevelUpSelected))
};

}  // namespace Prototypes::Duvodoved::Gameplay
