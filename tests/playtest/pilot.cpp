#include "tests/playtest/pilot.h"

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/experience/experience.h"
#include "game/combat/hazards/enemy_poison_trail.h"
#include "game/combat/hazards/enemy_projectile.h"
#include "game/combat/hazards/poison.h"
#include "game/combat/player/player.h"
#include "game/combat/projectiles/projectile_settings.h"
#include "game/run/drops/pickups.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/defeat_boss_goal.h"
#include "game/run/goals/enter_to_complete_goal.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/portal/close_portal_animation.h"

namespace playtest {
namespace {

using namespace engine;
using namespace Prototypes::Duvodoved::Gameplay;

constexpr int DIRECTIONS = 16;
constexpr float SIGHT = 11;
constexpr float HERO_SPEED = 5;
constexpr float HERO_RADIUS = 0.45f;
// How far off an enemy can strike, with a little to spare.
constexpr float ENEMY_REACH = 1.2f;
// Close enough for the short weapons to work.
constexpr float FIGHTING_DISTANCE = 3.2f;
constexpr float ARENA_REACH = 9;

Vec2 PlaceOf(const Component& _component) { return ToGround(_component.GetTransform().GetPosition()); }

}  // namespace

Vec2 Pilot::ChooseDirection() {
  Look();
  const std::optional<Vec2> destination = FindDestination();
  const Vec2 wish = destination ? Normalized(*destination - hero) : Vec2(0);

  Vec2 best(0);
  float bestScore = -GetDanger(best) + (destination ? -0.5f : 0.4f);
  for (int i = 0; i < DIRECTIONS; ++i) {
    const float angle = 2 * PI * static_cast<float>(i) / DIRECTIONS;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    // Keeping to the heading is what carries it round an obstacle instead of dithering before it.
    const float score = glm::dot(direction, wish) + 0.3f * glm::dot(direction, heading) - GetDanger(direction);
    if (score <= bestScore) continue;
    best = direction;
    bestScore = score;
  }
  return heading = best;
}

void Pilot::Look() {
  const Player& player = *GameplayManager::Instance()->GetPlayer();
  const int walls = Layers::IndexOf("Walls");
  hero = PlaceOf(player);
  hazards.clear();
  loot = nearestEnemy = std::nullopt;
  lootScore = 0;

  for (const Object* object : World::GetActiveObjects()) {
    const Vec2 place = PlaceOf(object->GetTransform());
    const bool isNear = SqrDistance(place, hero) < SIGHT * SIGHT;
    if (!isNear && object->GetLayer() != Layers::IndexOf("Enemy")) continue;

    if (const Ref<Enemy> enemy = object->GetComponent<Enemy>()) {
      if (!enemy->IsAlive()) continue;
      hazards.push_back({place, Normalized(hero - place) * 1.5f, enemy->GetCollisionRadius() + ENEMY_REACH, 2});
      if (!nearestEnemy || SqrDistance(place, hero) < SqrDistance(*nearestEnemy, hero)) nearestEnemy = place;
    } else if (object->GetLayer() == walls) {
      const Ref<Collider> wall = object->GetComponent<Collider>();
      if (!wall || !wall->IsRunning()) continue;
      const Footprint footprint = wall->GetFootprint();
      const bool hurts = static_cast<bool>(object->GetComponent<IAttackable>());
      hazards.push_back({footprint.center, {}, footprint.halfSize.x + (hurts ? 0.5f : 0), 3});
    } else if (const Ref<EnemyProjectile> shot = object->GetComponent<EnemyProjectile>()) {
      if (!shot->IsActive()) continue;
      const ProjectileSettings& settings = *shot->GetSettings();
      hazards.push_back({place, Normalized(ToGround(settings.GetMovementDirection())) * settings.Speed, 0.6f, 3});
    } else if (object->GetComponent<Poison>() || object->GetComponent<EnemyPoisonTrailCollider>()) {
      hazards.push_back({place, {}, 0.7f, 1});
    } else if (const Ref<Experience> gem = object->GetComponent<Experience>()) {
      if (gem->IsActive()) Notice(place, 1);
    } else if (object->GetComponent<HealthPack>()) {
      Notice(place, player.GetCurrentHealthPercentage() < 80 ? 6 : 0);
    } else if (object->GetComponent<Reward>()) {
      Notice(place, 2.5f);
    }
  }
}

void Pilot::Notice(Vec2 _position, float _worth) {
  const float score = _worth / (1 + glm::distance(_position, hero));
  if (score <= lootScore) return;
  loot = _position;
  lootScore = score;
}

std::optional<Vec2> Pilot::FindDestination() const {
  const Ref<StageGoal> goal = GameplayManager::GetStageGoalsController()->GetCurrentGoal();
  if (goal.As<EnterToCompleteGoal>()) return lootScore > 0.25f ? loot : PlaceOf(*goal);

  const Ref<DefeatBossGoal> fight = goal.As<DefeatBossGoal>();
  // In an arena some of what lies in sight is beyond the wall.
  const bool isLootAtHand = lootScore > 0.3f && (!fight || glm::distance(*loot, PlaceOf(*fight)) < ARENA_REACH);
  if (fight && !fight->TryGetBoss()) {
    const Ref<Transform> spot = fight->GetComponentInChildren<ClosePortalAnimation>()->GetAwaitedSpot();
    if (isLootAtHand) return loot;
    return spot ? std::optional(PlaceOf(*spot)) : std::nullopt;
  }
  if (loot && (!fight || isLootAtHand)) return loot;

  const std::optional<Vec2> foe = fight ? PlaceOf(*fight->TryGetBoss()) : nearestEnemy;
  if (!foe) return std::nullopt;
  // Circle it, closing in or backing off as needed.
  const Vec2 away = Normalized(hero - *foe);
  return *foe + Normalized(away + 0.7f * Vec2(-away.y, away.x)) * (FIGHTING_DISTANCE + (fight ? 0.6f : 0));
}

float Pilot::GetDanger(Vec2 _direction) const {
  float danger = 0;
  for (const float seconds : {0.12f, 0.3f, 0.5f}) {
    const Vec2 place = hero + _direction * HERO_SPEED * seconds;
    for (const Hazard& hazard : hazards) {
      const float gap = glm::distance(place, hazard.position + hazard.velocity * seconds) - hazard.radius - HERO_RADIUS;
      if (gap < 0) danger += hazard.weight * (0.3f - gap) * (1 - seconds);
    }
  }
  return danger;
}

}  // namespace playtest
