/*
 * Runs the crowd scene's controls: the popup turns typed text into a number of enemies, the
 * spawner places them, and two small components reload the scene and set the steering budget.
 */
#include "game/devtools/crowd/scene_controls.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "game/combat/grid/movement_direction_update_allower.h"
#include "game/devtools/crowd/actors.h"
#include "platform/text/numbers.h"

namespace Prototypes::Tests::PerformanceTest {

void EnemySpawner::SpawnAmount(int _amount, bool _useQuadtree) {
  for (int i = 0; i < _amount; ++i) Spawn(_useQuadtree);
}

void EnemySpawner::Spawn(bool _useQuadtree) {
  // Both draws use one range, so (-10, 10) spreads enemies over a square with a side of 20.
  const float x = Random::Range(spawnRange.x, spawnRange.y);
  const float z = Random::Range(spawnRange.x, spawnRange.y);
  Enemy& enemy = Clone(enemyPrefab, GetTransform());
  enemy.GetTransform().SetPosition({x, 0, z});
  if (!_useQuadtree) return;
  // The sprite renderer's object goes into the tree, not the enemy's own, because Enemy looks for
  // its item beside the renderer.
  QuadtreeManager::Instance()->AddObjectToQuadtree(QuadtreeRootType::EnemiesQuadtree,
                                                   enemy.GetSpriteRenderer()->GetObject());
}

void EnemiesAmountPopup::OnCreate() { runButton->OnClick.Add(this, &EnemiesAmountPopup::Run); }

void EnemiesAmountPopup::Run() {
  const std::optional<int> amount = platform::ParseInt(inputField->GetText());
  // Text that is no whole number is cleared, and the popup stays open for another try.
  if (!amount) return inputField->SetText("");
  enemiesSpawner->SpawnAmount(*amount, useQuadtreeToggle->IsOn());
  GetObject().SetActive(false);
}

void Restarter::OnCreate() {
  button->OnClick.Add(this, [] { Scenes::BeginLoad(Scenes::GetActiveName()); });
}

void DirectionUpdateBudget::OnCreate() {
  Duvodoved::Gameplay::MovementDirectionUpdateAllower::Instance().SetOptimizationSettings(*optimizationSettings);
}

}  // namespace Prototypes::Tests::PerformanceTest
