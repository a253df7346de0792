/*
 * Gives the pickups their effects. Initialize runs on each use of a pooled object: the base class
 * places it, and the kinds with settings of their own then find them by a dynamic cast. Collected
 * applies the effect and ends with Reward::Collected, which raises the event that may send the
 * object back to its pool.
 */
#include "game/run/drops/pickups.h"

#include "engine/render/sprite_renderer.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/player/player.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/framework/audio/audio_system.h"
#include "game/menu/equipment/items/equipment_data.h"
#include "game/menu/rewards/blueprints_helper.h"
#include "game/menu/shop/catalogue/drop_chances.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/stages/gameplay_spawners_controller.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Duvodoved::Gameplay {

void CurrencyReward::Initialize(const Vec3& _position, const std::shared_ptr<RewardSettings>& _settings) {
  Reward::Initialize(_position, _settings);
  // A failed cast leaves null here, so a reused reward cannot pay out the amount of its last use.
  settings = std::dynamic_pointer_cast<CurrencyRewardSettings>(_settings);
  if (!settings) Logger::LogError("Currency reward: wrong type of settings detected");
}

void CurrencyReward::Collected() {
  AudioSystem::TryPlaySound(SoundType::HealthCollect);
  // GiveReward reads the settings without a check, both here and in BlueprintReward, so this is
  // the guard for both.
  if (settings) GiveReward();
  Reward::Collected();
}

void CurrencyReward::GiveCurrency(CurrencyType _type, int _amount) {
  GameplayManager::Instance()->CurrencyCollected(_type, _amount);
}

void BlueprintReward::GiveReward() {
  if (settings->currencyType != CurrencyType::Blueprint_Unknown) {
    Logger::Log("Not Random blueprint: " + platform::EnumName(settings->currencyType));
  }
  // The drawn kind is not written back to the settings, which other drops may share, so an unknown
  // blueprint is drawn anew at each pickup.
  GiveCurrency(BlueprintsHelper::ResolveUnknownBlueprint(settings->currencyType), settings->currencyAmount);
}

void EquipmentReward::Initialize(const Vec3& _position, const std::shared_ptr<RewardSettings>& _settings) {
  Reward::Initialize(_position, _settings);
  const auto* settings = dynamic_cast<const EquipmentRewardSettings*>(_settings.get());
  if (!settings) Logger::LogError("Equipment reward: wrong type of settings detected");
  // Drawn now so that the icon can show it. Without the right settings or drop chances this is
  // null, which also clears an item left from an earlier use.
  equipmentReward =
      settings && settings->dropChancesHolder ? settings->dropChancesHolder->GetRandomEquipment() : nullptr;
  if (equipmentReward) iconRenderer->SetSprite(equipmentReward->ConstantEquipmentData->GetIcon());
}

void EquipmentReward::Collected() {
  AudioSystem::TryPlaySound(SoundType::HealthCollect);
  // The field is emptied as the item is handed over, so one item is not given twice. A reward
  // without an item is still collected and gives nothing.
  if (equipmentReward) GameplayManager::Instance()->EquipmentCollected(std::exchange(equipmentReward, nullptr));
  Reward::Collected();
}

void HealthPack::Initialize(const Vec3& _position, const std::shared_ptr<RewardSettings>& _settings) {
  Reward::Initialize(_position, _settings);
  // Null or other settings pass without an error here, unlike in the rewards above, and leave the
  // percentage alone.
  if (const auto* settings = dynamic_cast<const HealthPackSettings*>(_settings.get()))
    m_restorePercentage = settings->RestorePercentage;
}

void HealthPack::Collected() {
  m_player->AddHealthPercentage(m_restorePercentage);
  Reward::Collected();
}

void Magnet::Collected() {
  ExperienceController::Instance()->CollectAll();
  AudioSystem::TryPlaySound(SoundType::XPCollect);
  Reward::Collected();
}

void Bomb::Collected() {
  // If the kills drop rewards at once, this bomb is still out of the pool and cannot be taken for
  // one of them.
  GameplayManager::GetSpawnController()->GetEnemySpawnController()->KillAllEnemiesOnScreen();
  Reward::Collected();
}

}  // namespace Prototypes::Duvodoved::Gameplay
