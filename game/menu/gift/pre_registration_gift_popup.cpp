/*
 * Runs the claim of the chest: a tap on the button starts a one-second shake, whose end bursts the
 * chest, hides the popup and calls PopupCompleted. The chest's local position is saved before the
 * shake and put back afterwards.
 */
#include "game/menu/gift/pre_registration_gift_popup.h"

#include "engine/tween/tween.h"
#include "game/framework/time/wait_and_do.h"

namespace Prototypes::MainMenu {
namespace {

constexpr float SHAKE_STRENGTH = 10;
constexpr float SHAKE_PEAK = 100;
constexpr float SHAKE_SECONDS = 1;

}  // namespace

void PreRegistrationGiftPopup::OnCreate() { claimButton->OnClick.Add(this, &PreRegistrationGiftPopup::Claim); }

void PreRegistrationGiftPopup::ShowPopup(const SettingsBase& _popupSettings) {
  if (const auto* given = TryConvertToSettings<Settings>(_popupSettings)) settings = *given;
  MainMenuPopup::ShowPopup(_popupSettings);
  // Claim turns the button off, so each showing has to turn it on again.
  claimButton->SetInteractable(true);
}

void PreRegistrationGiftPopup::Claim() {
  claimButton->SetInteractable(false);
  const Vec3 restingPlace = chestImage->GetTransform().GetLocalPosition();
  const auto shake = [this](float _force) {
    // The force climbs from 0 to 100. With a frame of 0.02 s the jolt reaches at most 10 * 0.02 *
    // 100 = 20 units. It is added to the popup's position, not the chest's last one, so jolts
    // don't pile up.
    const Vec3 jolt = Vec3(Random::InsideUnitCircle(), 0) * SHAKE_STRENGTH * Time::Delta() * _force;
    chestImage->GetTransform().SetPosition(GetTransform().GetPosition() + jolt);
  };
  Tweens::Value(this, 0, SHAKE_PEAK, SHAKE_SECONDS, shake)
      .SetEase(Ease::OutQuad)
      .SetOnComplete({this, [this, restingPlace] { OpenChest(restingPlace); }});
}

void PreRegistrationGiftPopup::OpenChest(Vec3 _restingPlace) {
  // Above the layer of the popups, so that the burst outlasts this one and falls over the next.
  CustomUIParticles& burst = Clone(chestOpenParticlesPrefab, GetTransform().GetParent()->GetParent());
  // Read before the chest is put back, so the burst starts where the shake left it.
  burst.GetTransform().SetPosition(chestImage->GetTransform().GetPosition());
  WaitAndDo::Instance().Wait(0, {&burst, &CustomUIParticles::Play});

  chestImage->GetTransform().SetLocalPosition(_restingPlace);
  HidePopup();
  settings.PopupCompleted();
}

}  // namespace Prototypes::MainMenu
