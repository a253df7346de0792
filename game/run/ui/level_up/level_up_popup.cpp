/*
 * Offers abilities as cards and passes the chosen one to the caller's callback. ShowPopup copies
 * the settings, fills the cards and scales the graphic up; a chosen card comes back through
 * AbilityButtonClicked, which starts the hide and then calls back. The flag popupOpened falls when
 * the hide begins, not when it ends, so the popup can be opened again while it is still shrinking.
 */
#include "game/run/ui/level_up/level_up_popup.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/audio/audio_manager.h"
#include "game/run/ui/level_up/ability_selection_button.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float SCALE_TIME = 0.3f;
// As long as one half of a card's pulse, so each card starts to shrink as the one before it starts
// to grow back.
constexpr float IDLE_ANIMATION_STAGGER = 0.25f;

}  // namespace

void LevelUpPopup::ShowPopup(const SettingsBase& _settings) {
  if (popupOpened) return;
  const Settings* settings = TryConvertToSettings<Settings>(_settings);
  if (!settings) return;
  popupOpened = true;
  // Copied, since the callback in it is needed long after this call returns.
  levelUpPopSettings = *settings;
  titleText->SetText(fmt::format("Level {0} in this adventure!", settings->NextPlayerLevel));
  ShowButtons();

  backgroundRenderer->SetHitTarget(true);
  backgroundRenderer->GetObject().SetActive(true);
  graphic->SetActive(true);
  ScaleGraphic(0, 1, Ease::OutBack);
}

void LevelUpPopup::HidePopup() {
  if (!popupOpened) return;
  popupOpened = false;
  // Off at once, though the background stays active until the scaling ends.
  backgroundRenderer->SetHitTarget(false);
  const auto switchOff = [this] {
    graphic->SetActive(false);
    backgroundRenderer->GetObject().SetActive(false);
  };
  ScaleGraphic(1, 0, Ease::InBack).SetOnComplete({this, switchOff});
}

void LevelUpPopup::ShowButtons() {
  const int offered = static_cast<int>(levelUpPopSettings.Abilities.size());
  // Cards are kept for later: after an offer of 3, an offer of 2 switches the third off, and
  // another 3 clones none.
  while (std::ssize(spawnedAbilityButtons) < offered) {
    AbilitySelectionButton& button = Clone(abilityButtonPrefab, abilitiesParent);
    // Added only on cloning; adding it at each showing would report one click several times.
    button.OnButtonClicked.Add(this, &LevelUpPopup::AbilityButtonClicked);
    button.Initialize();
    spawnedAbilityButtons.push_back(button);
  }
  for (int i = 0; i < std::ssize(spawnedAbilityButtons); ++i) {
    AbilitySelectionButton& button = *spawnedAbilityButtons[i];
    // Switching off a surplus card also clears its key, through its OnDisable.
    button.GetObject().SetActive(i < offered);
    if (i < offered) PrepareButton(button, i);
  }
  AudioManager::PostEvent(PlaySFXLevelUpOpened);
}

void LevelUpPopup::PrepareButton(AbilitySelectionButton& _button, int _index) const {
  const auto& [ability, activations] = levelUpPopSettings.Abilities[_index];
  const int steps = static_cast<int>(ability->GetLevelUppersHolder().size());
  if (dynamic_cast<const WeaponAbilityData*>(ability.get())) {
    _button.SetupButtonAsActiveAbility();
  } else {
    _button.SetupButtonAsPassiveAbility();
  }
  _button.StartIdleAnimation(_index * IDLE_ANIMATION_STAGGER);
  // With 5 steps the choice is final at 5 activations, not at 4; an ability without steps is final
  // at 0.
  _button.SetAbilityData(ability, steps == activations);
  // The first card, index 0, gets digit 1.
  _button.SetKeyToListen(DigitKey(_index + 1));
  _button.SetStars(activations, levelUpPopSettings.AbilityLevelUpAmount, steps);
}

void LevelUpPopup::AbilityButtonClicked(AbilitySelectionButton& _button) {
  // The cards stay active while the popup shrinks, so a second choice is dropped here.
  if (!popupOpened) return;
  // Must precede the callback: ShowPopup returns at once while popupOpened is set, so a level-up
  // opened from the callback would be lost.
  HidePopup();
  // A copy: the callback may open the next level-up, which gives the button another ability.
  const std::shared_ptr<AbilityData> chosen = _button.GetAbilityData();
  levelUpPopSettings.OnAbilitySelected(chosen);
  AudioManager::PostEvent(PlaySFXLevelUpSelected);
}

Tween& LevelUpPopup::ScaleGraphic(float _from, float _to, Ease _ease) {
  graphic->GetTransform().SetLocalScale(Vec3(_from));
  // One holder serves both directions, so opening during a hide replaces that tween instead of
  // running beside it.
  return lastTweenHolder.Replace(Tweens::Scale(graphic->GetTransform(), Vec3(_to), SCALE_TIME)).SetEase(_ease);
}

}  // namespace Prototypes::Duvodoved::Gameplay
