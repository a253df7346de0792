/*
 * Checks the ground, the obstacles and the arena fences around a hero who is moved by hand or
 * pushed through the physics body. Tests lay the ground with Lay or build a fence with an
 * ArenaController, then compare positions, counts and lost health. The fixture picks the training
 * scene in its constructor, so it is set before Launch. Ground and fence meet in one test, where
 * props have to give way to a fence and come back after it.
 */
#include "engine/render/sprite_renderer.h"
#include "game/combat/arena/arena_controller.h"
#include "game/combat/world/background_controller.h"
#include "game/combat/world/enemy_obstacle.h"
#include "game/combat/world/obstacle.h"
#include "tests/game/combat/field_test.h"

namespace Prototypes::Duvodoved::Gameplay {

using testing::AllOf, testing::FloatNear, testing::Ge, testing::IsEmpty, testing::Le, testing::Pointwise;

// Away from the real scene, where the hero can be pushed about by its body and the ground laid by hand.
class WorldTest : public FieldTest {
 protected:
  WorldTest() { options.scene = "TrainingField"; }

  void Lay(const std::string& _tile) {
    Find<BackgroundController>("Ground").Init(Content::LoadTemplate("templates/" + _tile),
                                              *Battlefield::GetPlayerTransform());
  }
  void Push(const Vec3& _velocity) { Find<Body>("Player").SetVelocity(_velocity); }
  // Returns a copy, so a test can change a field such as the centre without altering the loaded
  // data.
  static std::shared_ptr<BorderSettings> Border(const std::string& _name) {
    return Content::LoadData<BorderSettings>("data/arenas/" + _name)->GetCopy();
  }
};

TEST_F(WorldTest, TheGroundGrowsAheadOfTheHeroWhileWhatIsAwakeStaysSmall) {
  Launch();
  Lay("lands/forest");
  const BackgroundController& ground = Find<BackgroundController>("Ground");
  Step(5);
  EXPECT_EQ(ground.GetTransform().GetChildCount(), 5 * 5);
  for (const Ref<Obstacle>& obstacle : All<Obstacle>()) EXPECT_GT(DistanceToHero(*obstacle), 4);

  // Walks in steps of 4 units with a frame after each, so the ground can grow along the way.
  for (float x = 0; x <= 480; x += 4, Step()) MoveHero({x, 0, 0});
  EXPECT_TRUE(ground.IsBackgroundExist(-2, 12));
  EXPECT_FALSE(ground.IsBackgroundExist(0, 13));
  // Columns -2 to 12 are 15, in 5 rows each, so none of the 75 tiles has been removed. The
  // obstacles found must still stay within nine times 27.
  EXPECT_EQ(ground.GetTransform().GetChildCount(), 5 * 15);
  EXPECT_THAT(All<Obstacle>().size(), AllOf(Ge(27u), Le(9u * 27)));
  EXPECT_TRUE(std::ranges::any_of(All<SpriteRenderer>(), [](const auto& _sprite) {
    return _sprite->GetName() == "Ground" && _sprite->GetBounds().Contains({480, 0});
  }));
}

TEST_F(WorldTest, ATileWithoutAPictureIsReportedOnce) {
  WriteContent("templates/bare", "children: {Nothing: {}}");
  // The only child has no sprite, so there is nothing to lay as ground.
  Launch();
  Lay("bare");
  Step(5);
  EXPECT_EQ(CountLogged("Stage background mesh renderer not found!"), 1);
  EXPECT_EQ(Find<Transform>("Ground").GetChildCount(), 0);
}

TEST_F(WorldTest, AnObstacleStopsTheHeroAndFadesWhileItHidesTheHero) {
  Launch();
  Object& rock = Clone(Content::LoadTemplate("templates/lands/props/obstacle"));
  rock.GetTransform().SetPosition({0, 0, -3});
  const SpriteRenderer& picture = *rock.GetComponentInChildren<SpriteRenderer>();
  // Unhindered, the hero would reach z -5 in a second; the rock at -3 stops the hero at about
  // -2.05.
  Push({0, 0, -5});
  RunFor(1);
  EXPECT_NEAR(Battlefield::GetPlayerPosition().z, -2.05f, 0.05f);
  EXPECT_EQ(picture.GetColor().a, 0.5f);
  EXPECT_EQ(picture.GetSortingOrder(), 9);
  Push({0, 0, 5});
  RunFor(1);
  EXPECT_EQ(picture.GetColor().a, 1);
}

TEST_F(WorldTest, AnArenaDividesItsSidesEvenlyAndRefusesAUnitOfZero) {
  WriteContent("data/arenas/small",
               "extends: data/arenas/posts\nrectangleWidth: 5\nrectangleHeight: 2\nborderWidth: 2\nborderHeight: 2");
  WriteContent("data/arenas/broken", "extends: data/arenas/posts\nborderWidth: 0");
  Launch();
  ArenaController arena({});
  // Centred on x 10, the fence runs from 7.5 to 12.5. A piece is 2 wide, which does not divide 5,
  // so the side gets three equal gaps of 1.67. The corners come first, then the pieces at 9.17 and
  // 10.83. The side edges are one unit of 2 long and need none between their corners, which makes
  // 4 above and 4 below.
  const auto border = Border("small");
  border->BorderCenter = {10, 0, 0};
  arena.CreateArena(*border);
  std::vector<float> upperSide;
  for (const Transform* piece : Find<Transform>("Borders").GetChildren()) {
    if (piece->GetPosition().z == 1) upperSide.push_back(piece->GetPosition().x);
  }
  EXPECT_THAT(upperSide, Pointwise(FloatNear(0.01f), {7.5f, 12.5f, 9.17f, 10.83f}));
  EXPECT_EQ(All<Obstacle>().size(), 8u);

  // The first fence is taken down before the broken one is tried, so finding no obstacles shows
  // both that it is gone and that a width of 0 builds nothing.
  arena.DestroyArena();
  arena.CreateArena(*Border("broken"));
  Step();
  EXPECT_THAT(All<Obstacle>(), IsEmpty());
  arena.SetEnemyObstaclesAttackAllowed(false);
  EXPECT_EQ(CountLogged("attack allowed to False, spawned obstacles not found"), 1);
}

TEST_F(WorldTest, TheLandsPropsStepAsideFromAnArenasFenceUntilItIsTakenDown) {
  Launch();
  Lay("lands/forest");
  Step(5);
  // Collected before the fence exists, so props that are switched off later can still be checked.
  std::vector<Ref<Object>> props;
  for (const Transform* tile : Find<Transform>("Ground").GetChildren()) {
    for (const Transform* child : tile->GetChildren()) {
      // The child named Ground is the tile's picture; the others are its props.
      if (child->GetName() != "Ground") props.push_back(child->GetObject());
    }
  }
  const auto fence = [this] {
    std::vector<Vec2> pieces;
    for (const Transform* piece : Find<Transform>("Borders").GetChildren())
      pieces.push_back(ToGround(piece->GetPosition()));
    return pieces;
  };
  const auto nearest = [&](const Object& _prop) {
    float distance = std::numeric_limits<float>::max();
    for (const Vec2& piece : fence())
      distance = std::min(distance, glm::distance(piece, ToGround(_prop.GetTransform().GetPosition())));
    return distance;
  };

  ArenaController arena({});
  arena.CreateArena(*Border("posts"));
  RunFor(0.5);
  int aside = 0;
  for (const Ref<Object>& prop : props) {
    if (!prop->IsActive())
      ++aside;
    else
      EXPECT_GT(nearest(*prop), 1.2f) << prop->GetName();
  }
  // Without at least one prop moved aside, the loop above would pass even if the fence had no
  // effect.
  EXPECT_GT(aside, 0);

  arena.DestroyArena();
  RunFor(0.5);
  for (const Ref<Object>& prop : props) EXPECT_TRUE(prop->IsActive()) << prop->GetName();
}

TEST_F(WorldTest, ThornsHoldTheHeroInAndHurtButNotInAPauseOrOnceSwitchedOff) {
  Launch();
  ArenaController arena({});
  arena.CreateArena(*Border("thorns"));
  SetPaused(true);
  Push({5, 0, 0});
  // 3 seconds at 5 units a second would carry the hero to x 15, but the fence holds even during a
  // pause, and its thorns do no harm there.
  RunFor(3);
  EXPECT_LT(Battlefield::GetPlayerPosition().x, 8.2f);
  EXPECT_EQ(HealthLost(), 0);

  SetPaused(false);
  RunFor(0.8);
  const int lost = HealthLost();
  // At least two hits of 5 within 0.8 seconds, so the thorns hurt repeatedly and not only at first
  // contact.
  EXPECT_GE(lost, 2 * 5);
  arena.SetEnemyObstaclesAttackAllowed(false);
  // Pushed at an angle, the hero slides along the fence: almost the full 6 units in z, still in
  // contact but no longer hurt.
  Push({3, 0, 3});
  RunFor(2);
  EXPECT_EQ(HealthLost(), lost);
  EXPECT_GT(Battlefield::GetPlayerPosition().z, 5.5f);

  EnemyObstacle& thorns = *All<EnemyObstacle>().front();
  // Even a hit of 500 only shows its number; the thorns stay alive.
  thorns.OnHit({.DamageAmount = 500});
  Step();
  EXPECT_EQ(All<DamageText>().size(), 1u);
  EXPECT_TRUE(thorns.IsAlive());
}

}  // namespace Prototypes::Duvodoved::Gameplay
