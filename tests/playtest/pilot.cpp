#include "tests/playtest/pilot.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/experience/experience.h"
#include "game/combat/hazards/enemy_poison_trail.h"
#include "game/combat/hazards/enemy_projectile.h"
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
// Half of the view of an upright phone, with room for what pokes in at the edge.
constexpr Vec2 SIGHT(6.5f, 10.5f);
constexpr size_t DECISIONS_TO_REACT = 2;
constexpr float HERO_SPEED = 5;
constexpr float HERO_RADIUS = 0.45f;
// How far off an enemy can strike, with a little to spare.
constexpr float ENEMY_REACH = 0.9f;
// Close enough for the short weapons to work.
constexpr float FIGHTING_DISTANCE = 3.2f;
constexpr int DASH_LENGTH = 8;
constexpr double PATIENCE_SECONDS = 20;
// How long it gathers what lies in view before it heads for a flag or a portal.
constexpr double LOOK_ROUND_SECONDS = 5;

Vec2 PlaceOf(const Component& _component) { return ToGround(_component.GetTransform().GetPosition()); }

}  // namespace

Vec2 Pilot::ChooseDirection() {
  Look();
  const std::optional<Vec2> errand = FindErrand();
  errandSeconds = errand ? errandSeconds + SECONDS_PER_DECISION : 0;
  // Setting out, it first picks up what lies in view, as the gems round the start; then only what is close on the way.
  // Loot can lure it to and fro for ever, and a crowd can keep it from its goal, so it grows single-minded.
  const bool isImpatient = errandSeconds > PATIENCE_SECONDS;
  const float lure = errandSeconds < LOOK_ROUND_SECONDS ? 0 : 0.25f;
  const std::optional<Vec2> destination = isImpatient ? errand
                                          : errand    ? FindLoot(lure).value_or(*errand)
                                                      : FindDestination();
  Vec2 wish = destination ? Normalized(*destination - hero) * (isImpatient ? 1.5f : 1) : Vec2(0);
  if (isImpatient) wish = Detour(wish);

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
  hero = PlaceOf(player);
  isHurt = player.GetCurrentHealthPercentage() < 80;
  walls.clear();
  loot.clear();
  nearestEnemy.reset();

  if (sightings.size() > DECISIONS_TO_REACT) sightings.pop_front();
  for (std::vector<Hazard>& sighting : sightings) {
    for (Hazard& hazard : sighting) hazard.position += hazard.velocity * static_cast<float>(SECONDS_PER_DECISION);
  }
  sightings.emplace_back();

  for (const Object* object : World::GetActiveObjects()) {
    const Vec2 place = PlaceOf(object->GetTransform());
    if (std::abs(place.x - hero.x) < SIGHT.x && std::abs(place.y - hero.y) < SIGHT.y) Notice(*object, place);
  }
}

void Pilot::Notice(const Object& _object, Vec2 _place) {
  static const int WALLS = Layers::IndexOf("Walls");
  static const int ENEMIES = Layers::IndexOf("Enemy");
  std::vector<Hazard>& hazards = sightings.back();
  const auto covet = [&](float _worth) { loot.push_back({_place, _worth / (1 + glm::distance(_place, hero))}); };
  const std::string& name = _object.GetName();

  // Most objects are mere pictures, and asking each for its components would take longer than the game does.
  if (name == "Picture" || name == "Shadow" || name == "Visuals") return;

  if (_object.GetLayer() == ENEMIES) {
    const Ref<Enemy> enemy = _object.GetComponent<Enemy>();
    if (!enemy || !enemy->IsAlive()) return;
    const Vec2 velocity = ToGround(_object.GetComponent<Body>()->GetVelocity());
    const float radius = enemy->GetCollisionRadius();
    hazards.push_back({_place, velocity, radius + ENEMY_REACH, 4 * radius});
    if (!nearestEnemy || SqrDistance(_place, hero) < SqrDistance(*nearestEnemy, hero)) nearestEnemy = _place;
  } else if (_object.GetLayer() == WALLS) {
    const Ref<Collider> wall = _object.GetComponent<Collider>();
    if (!wall || !wall->IsRunning()) return;
    const Footprint footprint = wall->GetFootprint();
    const bool hurts = static_cast<bool>(_object.GetComponent<IAttackable>());
    walls.push_back({footprint.center, Vec2(0), footprint.halfSize.x + (hurts ? 0.5f : 0), 3});
  } else if (const Ref<Experience> gem = _object.GetComponent<Experience>()) {
    if (gem->IsActive()) covet(1);
  } else if (name == "Mark" || name == "Mound") {
    hazards.push_back({_place, Vec2(0), 2.6f, 2});
  } else if (name.find("charge_bar") != std::string::npos) {
    const Vec2 aim = Normalized(ToGround(_object.GetTransform().GetForward()));
    const float halfWidth = name.starts_with("wide") ? 1.4f : 0.6f;
    for (int step = 2; step <= DASH_LENGTH; step += 2) {
      hazards.push_back({_place + aim * static_cast<float>(step), Vec2(0), halfWidth, halfWidth});
    }
  } else if (const Ref<EnemyProjectile> shot = _object.GetComponent<EnemyProjectile>()) {
    if (!shot->IsActive()) return;
    const ProjectileSettings& settings = *shot->GetSettings();
    hazards.push_back({_place, Normalized(ToGround(settings.GetMovementDirection())) * settings.Speed, 0.6f, 3});
  } else if (_object.GetComponent<EnemyPoisonTrailCollider>()) {
    // A patch that has dried up stops hurting before it fades, and a puddle's own object stays where it was once its
    // pool takes it back; so only a patch that still hurts is one.
    const Ref<Collider> patch = _object.GetComponent<Collider>();
    if (patch && patch->IsRunning()) hazards.push_back({_place, Vec2(0), 0.7f, 1});
  } else if (_object.GetComponent<HealthPack>()) {
    if (isHurt) covet(6);
  } else if (_object.GetComponent<Reward>()) {
    covet(3);
  }
}

bool Pilot::IsWalledOff(Vec2 _place) const {
  const Vec2 way = Normalized(_place - hero);
  return std::ranges::any_of(walls, [&](const Hazard& _wall) {
    const float along = std::clamp(glm::dot(_wall.position - hero, way), 0.0f, glm::distance(_place, hero));
    return glm::distance(hero + way * along, _wall.position) < _wall.radius + 0.1f;
  });
}

std::optional<Vec2> Pilot::FindLoot(float _minAppeal) const {
  std::optional<Vec2> best;
  for (const Loot& each : loot) {
    if (each.appeal <= _minAppeal || IsWalledOff(each.position)) continue;
    best = each.position;
    _minAppeal = each.appeal;
  }
  return best;
}

std::optional<Vec2> Pilot::FindErrand() {
  const Ref<StageGoal> goal = GameplayManager::GetStageGoalsController()->GetCurrentGoal();
  if (goal.As<EnterToCompleteGoal>()) return PlaceOf(*goal);
  if (!goal.As<DefeatBossGoal>()) return std::nullopt;
  const Ref<Transform> spot = goal->GetComponentInChildren<ClosePortalAnimation>()->GetAwaitedSpot();
  return spot ? std::optional(PlaceOf(*spot)) : std::nullopt;
}

Vec2 Pilot::Detour(Vec2 _wish) {
  if (Time::Now() >= nextCheckTime) {
    nextCheckTime = Time::Now() + 1.5f;
    isStuck = glm::distance(std::exchange(checkedPlace, hero), hero) < 1.5f;
    if (isStuck) side = -side;
  }
  return !isStuck ? _wish : side * Vec2(-_wish.y, _wish.x) - 0.6f * _wish;
}

std::optional<Vec2> Pilot::FindDestination() const {
  const auto fight = GameplayManager::GetStageGoalsController()->GetCurrentGoal().As<DefeatBossGoal>();
  if (fight && !fight->TryGetBoss()) return FindLoot(0);
  if (const std::optional<Vec2> find = FindLoot(fight ? 0.3f : 0)) return find;

  const std::optional<Vec2> foe = fight ? PlaceOf(*fight->TryGetBoss()) : nearestEnemy;
  if (!foe) return std::nullopt;
  // Circle it, closing in or backing off as needed.
  const Vec2 away = Normalized(hero - *foe);
  return *foe + Normalized(away + 0.7f * Vec2(-away.y, away.x)) * (FIGHTING_DISTANCE + (fight ? 0.4f : 0));
}

float Pilot::GetDanger(Vec2 _direction) const {
  float danger = 0;
  for (const float seconds : {0.12f, 0.3f, 0.5f}) {
    const Vec2 place = hero + _direction * HERO_SPEED * seconds;
    for (const std::vector<Hazard>* hazards : {&sightings.front(), &walls}) {
      for (const Hazard& hazard : *hazards) {
        const float gap =
            glm::distance(place, hazard.position + hazard.velocity * seconds) - hazard.radius - HERO_RADIUS;
        if (gap < 0) danger += hazard.weight * (0.3f - gap) * (1 - seconds);
      }
    }
  }
  return danger;
}

}  // namespace playtest
