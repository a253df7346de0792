#pragma once

#include <memory>
#include <vector>

#include "engine/ui/pointer.h"
#include "game/meta/kingdom/data/kingdom_house_data.h"

namespace engine {
class Image;
}

namespace Prototypes::Kingdom {

class KingdomHouseParticlesPlayer;
class KingdomVillager;

// A house on the kingdom's picture: a ruin, a ruin with its villager, or restored. It shows the state that it is given
// and reports taps; what a restored one opens is up to its kind.
class KingdomHouse : public Component, public ClickHandler {
 public:
  static inline const Vec2 VILLAGER_RENDERER_PREFERED_SIZE{450, 450};
  static inline Event<KingdomHouse&, HouseState> OnHouseStateChanged;

  // Without the particles and the event of a change.
  void Init(std::shared_ptr<KingdomHouseData> _data, HouseState _state);
  virtual void ChangeState(HouseState _state);
  void UnlockVillager() { ChangeState(HouseState::VillagerUnlocked); }

  virtual HouseName GetHouseName() const = 0;
  virtual void OpenHouse() = 0;
  virtual void CloseHouse() = 0;

  // The villager breathes only while the house takes taps.
  void ClickDetectionAllowed(bool _allowed);
  void OnPointerClick(const PointerEvent&) override;

  // Null before Init.
  const std::shared_ptr<KingdomHouseData>& GetData() const { return data; }
  const KingdomHouseInfo& GetHouseInfo() const { return data->GetHouseInfo(); }
  StageType GetUnlockStageType() const { return data->GetRequiredStageToComplete(); }
  // What is on the screen, which lags behind the save during the villagers' show.
  HouseState GetState() const { return state; }
  Transform& GetHousePosition() const { return *housePosition; }

  Event<KingdomHouse&> OnHouseClicked;

 private:
  void ShowState(HouseState _state);

  Ref<Transform> housePosition;
  Ref<KingdomVillager> villager;
  Ref<Image> destroyedHouseRenderer;
  Ref<Image> restoredHouseRenderer;
  Ref<Image> villagerRenderer;
  std::vector<Ref<Image>> additionalRenderers;  // Further places to tap.
  std::vector<Ref<Object>> decorations;
  Ref<KingdomHouseParticlesPlayer> particlesPlayer;

  std::shared_ptr<KingdomHouseData> data;
  HouseState state = HouseState::Destroyed;
  bool isClickDetectionAllowed = false;
  BOOST_DESCRIBE_CLASS(KingdomHouse, (Component), (), (),
                       (housePosition, villager, destroyedHouseRenderer, restoredHouseRenderer, villagerRenderer,
                        additionalRenderers, decorations, particlesPlayer))
};

}  // namespace Prototypes::Kingdom
