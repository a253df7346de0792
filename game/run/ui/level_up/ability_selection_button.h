/*
 * Declares a card that LevelUpPopup clones once and fills anew for each level-up. Initialize must
 * come before StartIdleAnimation, which pulses down from the scale it recorded. The card carries
 * the sprites of both looks, so the popup only picks one. When chosen, it passes itself to the
 * listener, which reads the ability from it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/input/key.h"
#include "game/combat/abilities/ability_data.h"
#include "game/framework/animation/tween_holder.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class StarController;

// One card of the level-up popup: an ability, what choosing it would bring, and its level in stars.
class AbilitySelectionButton : public Component {
 public:
  // Call it while the card is at rest: a scale read in mid-pulse, say 0.995, would become the new
  // resting scale.
  void Initialize() { originalScale = GetTransform().GetLocalScale(); }
  // `_isFinal`: this choice would give the ability's last level.
  void SetAbilityData(std::shared_ptr<AbilityData> _data, bool _isFinal);
  // Refers to the card's own pointer, which the next SetAbilityData replaces; copy it to keep the
  // choice.
  const std::shared_ptr<AbilityData>& GetAbilityData() const { return abilityData; }
  // The popup passes the ability's activations, the levels that one choice adds, and its number of
  // level-up steps.
  void SetStars(int _current, int _levelUpAmount, int _total);
  // The key selects the card once.
  void SetKeyToListen(Key _key) { m_key = _key; }
  void SetupButtonAsActiveAbility() { SetLook(weaponBackround, weaponIconFrame, weaponAbilityTypeIcon); }
  void SetupButtonAsPassiveAbility() {
    SetLook(passiveAbilityBackround, passiveAbilityIconFrame, passiveAbilityTypeIcon);
  }
  void StartIdleAnimation(float _startDelay);

  // Raised with the card itself, so that one handler can serve several cards.
  Event<AbilitySelectionButton&> OnButtonClicked;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;
  void ButtonClicked() { OnButtonClicked.Raise(*this); }
  void SetLook(Sprite _background, Sprite _iconFrame, Sprite _typeIcon);
  void StopIdleAnimation();
  static std::string GetDescriptionText(const AbilityData& _data);

  Ref<Label> titleText;
  Ref<Label> descriptionText;
  Ref<Image> icon;
  Ref<Button> button;
  Ref<StarController> abilityStarController;
  Ref<Image> background;
  Ref<Image> iconFrame;
  Ref<Image> typeIcon;
  Sprite weaponBackround;
  Sprite weaponIconFrame;
  Sprite weaponAbilityTypeIcon;
  Sprite passiveAbilityBackround;
  Sprite passiveAbilityIconFrame;
  Sprite passiveAbilityTypeIcon;
  std::shared_ptr<AbilityData> abilityData;
  TweenHolder idleAnimTweenHolder;
  // The scale that StopIdleAnimation restores; 1 until Initialize.
  Vec3 originalScale{1};
  // None while the card listens for no key, as after a press or once disabled.
  Key m_key = Key::None;
  BOOST_DESCRIBE_CLASS(AbilitySelectionButton, (Component), (), (),
                       (titleText, descriptionText, icon, button, abilityStarController, background, iconFrame,
                        typeIcon, weaponBackround, weaponIconFrame, weaponAbilityTypeIcon, passiveAbilityBackround,
                        passiveAbilityIconFrame, passiveAbilityTypeIcon))
};

}  // namespace Prototypes::Duvodoved::Gameplay
