/*
 * Fills one card with an ability and reports its choice through OnButtonClicked, whether it came
 * from the button or from the assigned key. Disabling the card ends its idle pulse and clears its
 * key and stars, so these must be set again for the next showing.
 */
#include "game/run/ui/level_up/ability_selection_button.h"

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/abilities/abilities_controller.h"
#include "game/combat/abilities/ability_base.h"
#include "game/run/ui/level_up/star_controller.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// Taken off the scale on each axis: a card at 1 pulses between 1 and 0.99.
constexpr float IDLE_SHRINK = 0.01f;
constexpr float IDLE_TIME = 0.25f;

}  // namespace

void AbilitySelectionButton::OnCreate() { button->OnClick.Add(this, &AbilitySelectionButton::ButtonClicked); }

void AbilitySelectionButton::OnUpdate() {
  if (m_key == Key::None || !Input::WasKeyPressed(m_key)) return;
  // Cleared before the click is reported, because the handler may lead to the next level-up, which
  // gives this card a new key that must not be wiped.
  m_key = Key::None;
  ButtonClicked();
}

void AbilitySelectionButton::OnDisable() {
  StopIdleAnimation();
  m_key = Key::None;
  abilityStarController->Reset();
}

void AbilitySelectionButton::SetAbilityData(std::shared_ptr<AbilityData> _data, bool _isFinal) {
  abilityData = std::move(_data);
  // The last icon needs both a final choice and an ability that has one.
  icon->SetSprite(_isFinal && abilityData->GetLastIcon() ? abilityData->GetLastIcon() : abilityData->GetIcon());
  titleText->SetText(abilityData->GetTitle());
  descriptionText->SetText(GetDescriptionText(*abilityData));
}

void AbilitySelectionButton::SetStars(int _current, int _levelUpAmount, int _total) {
  abilityStarController->SetStars(_current, _levelUpAmount, _total);
}

void AbilitySelectionButton::StartIdleAnimation(float _startDelay) {
  StopIdleAnimation();
  idleAnimTweenHolder.Replace(Tweens::Scale(GetTransform(), originalScale - IDLE_SHRINK, IDLE_TIME))
      .SetDelay(_startDelay)
      .SetPingPong();
}

void AbilitySelectionButton::StopIdleAnimation() {
  // Without this check, a card disabled before Initialize would be forced to the default scale of
  // 1.
  if (!idleAnimTweenHolder.ContainsTween()) return;
  idleAnimTweenHolder.StopTween();
  GetTransform().SetLocalScale(originalScale);
}

void AbilitySelectionButton::SetLook(Sprite _background, Sprite _iconFrame, Sprite _typeIcon) {
  background->SetSprite(_background);
  iconFrame->SetSprite(_iconFrame);
  typeIcon->SetSprite(_typeIcon);
}

std::string AbilitySelectionButton::GetDescriptionText(const AbilityData& _data) {
  const Ref<AbilitiesController> abilities = AbilitiesController::Instance();
  const Ref<AbilityBase> owned = abilities ? abilities->TryGetSpawnedAbility(_data) : nullptr;
  // The level-up text is for an ability already owned that can still rise; otherwise, or with no
  // controller, the plain description serves.
  return owned && owned->CanLevelUp() ? owned->GetLevelUpDescription() : _data.GetDescription();
}

}  // namespace Prototypes::Duvodoved::Gameplay
