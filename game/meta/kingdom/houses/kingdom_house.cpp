/*
 * Keeps the pictures of a house in step with its state and passes taps on as OnHouseClicked. Init
 * and ChangeState both draw through ShowState, and ChangeState adds the particles and the event.
 * Init has to run first, since until then taps are refused and there is no data.
 */
#include "game/meta/kingdom/houses/kingdom_house.h"

#include "engine/ui/image.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/meta/kingdom/houses/kingdom_villager.h"
#include "game/meta/kingdom/presentation/kingdom_house_particles_player.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Kingdom {

void KingdomHouse::Init(std::shared_ptr<KingdomHouseData> _data, HouseState _state) {
  data = std::move(_data);
  ShowState(_state);
  villagerRenderer->SetSprite(data->GetVillagerData()->GetKingdomVillagerSprite());
  UIUtility::SetImageSizePreservingAspect(*villagerRenderer, VILLAGER_RENDERER_PREFERED_SIZE.x,
                                          VILLAGER_RENDERER_PREFERED_SIZE.y);
  ClickDetectionAllowed(true);
}

void KingdomHouse::ChangeState(HouseState _state) {
  // A repeated state must not play the particles or raise the event again.
  if (_state == state) return;
  ShowState(_state);
  particlesPlayer->PlayStateChangedParticles(_state);
  // The houses share this one event, hence the house as its first argument. By now GetState gives
  // the new state.
  OnHouseStateChanged.Raise(*this, _state);
}

void KingdomHouse::ShowState(HouseState _state) {
  state = _state;
  if (_state < HouseState::Destroyed || _state > HouseState::Restored) {
    return Logger::LogError("House state not recognised " + platform::EnumName(_state));
  }
  const bool isRestored = _state == HouseState::Restored;
  restoredHouseRenderer->GetObject().SetActive(isRestored);
  destroyedHouseRenderer->GetObject().SetActive(!isRestored);
  for (const Ref<Object>& decoration : decorations) decoration->SetActive(isRestored);
  // The villager stays in view beside a restored house too.
  villagerRenderer->GetObject().SetActive(_state != HouseState::Destroyed);
}

void KingdomHouse::ClickDetectionAllowed(bool _allowed) {
  isClickDetectionAllowed = _allowed;
  for (const Ref<Image>& image : {destroyedHouseRenderer, restoredHouseRenderer, villagerRenderer}) {
    image->SetHitTarget(_allowed);
  }
  for (const Ref<Image>& image : additionalRenderers) image->SetHitTarget(_allowed);
  villager->SetIdleAnimationState(_allowed);
}

void KingdomHouse::OnPointerClick(const PointerEvent&) {
  // Checked besides the hit targets, so a click that still arrives while taps are off goes no
  // further.
  if (isClickDetectionAllowed) OnHouseClicked.Raise(*this);
}

}  // namespace Prototypes::Kingdom
