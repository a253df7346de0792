/*
 * Drives the crowd scene through its popup and by direct calls on the spawner and the quadtree.
 * The helpers read results from the live enemies and from a search of the tree, not from stored
 * counts. FirstStepBeside isolates one frame of movement, so that chase and push can be checked as
 * numbers.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/devtools/crowd/actors.h"
#include "game/devtools/crowd/scene_controls.h"
#include "tests/support/game_test.h"

namespace Prototypes::Tests::PerformanceTest {
namespace {

struct CrowdTest : GameTest {
  void SetUp() override {
    options.scene = "crowd";
    Launch();
  }

  void Run(const std::string& _amount) {
    Tap("Amount");
    Type(_amount);
    Tap("Run");
  }

  std::vector<Ref<Enemy>> Enemies() { return FindObject("Spawner").GetComponentsInChildren<Enemy>(); }
  static size_t CountInTree() {
    return QuadtreeManager::Instance()->FindNearbyItems(QuadtreeRootType::EnemiesQuadtree, {Vec3(0), Vec3(500)}).size();
  }

  // The first step of an enemy that has the player straight below it, and a neighbour so far to its right.
  Vec3 FirstStepBeside(float _distance, bool _useQuadtree) {
    // A fresh load drops the enemies of an earlier call, so indices 0 and 1 are the pair spawned
    // here.
    Scenes::LoadNow("crowd");
    Step();
    Find<EnemySpawner>("Spawner").SpawnAmount(2, _useQuadtree);
    const Vec3 start(0, 0, 4);
    Enemies()[0]->GetTransform().SetPosition(start);
    Enemies()[1]->GetTransform().SetPosition(start + RIGHT * _distance);
    // The neighbour was moved after it spawned, so it is added again to be found at its new place.
    if (_useQuadtree)
      Find<QuadtreeRootManager>("Quadtree").AddToQuadtree(Enemies()[1]->GetSpriteRenderer()->GetObject());
    Step();
    return Enemies()[0]->GetTransform().GetPosition() - start;
  }
};

TEST_F(CrowdTest, ThePopupSpawnsACrowdThatChasesThePlayerUntilARestart) {
  Run("lots");
  See("A whole number");
  Run("40");
  NotSee("Crowd test");
  ASSERT_EQ(Enemies().size(), 40u);

  std::vector<Sprite> frames;
  // The comma runs 0.28 seconds after each sample, giving samples at 0, 0.28 and 0.56: the walk
  // has changed frame and then come back.
  for (int i = 0; i < 3; ++i, RunFor(0.28)) frames.push_back(Enemies()[0]->GetSpriteRenderer()->GetSprite());
  EXPECT_TRUE(frames[0] != frames[1] && frames[0] == frames[2]);

  HoldKey(Key::Right, 8);
  const Vec3 player = Player::Instance()->GetTransform().GetPosition();
  EXPECT_NEAR(player.x, 40, 0.2f);
  // At 1.5 units a second, 30 seconds cover 45, more than the 40 the player has run.
  RunFor(30);
  for (const auto& enemy : Enemies()) EXPECT_LT(glm::distance(enemy->GetTransform().GetPosition(), player), 6);
  EXPECT_EQ(CountInTree(), 40u);

  Tap("Restart");
  Tap("UseQuadtree");
  Run("5");
  EXPECT_EQ(Enemies().size(), 5u);
  EXPECT_EQ(CountInTree(), 0u);

  Tap("Restart");
  Run("-3");
  NotSee("Crowd test");
  EXPECT_THAT(Enemies(), testing::IsEmpty());
}

TEST_F(CrowdTest, OnlyNeighboursInTheTreeAndWithinTheRootOfTheRadiusPush) {
  const Vec3 pushed = FirstStepBeside(1.3f, true);
  // The ratio cancels speed and frame time. The chase vector is 4 long and the push is 2 / 1.69,
  // so the result is about 0.296, positive because both parts are negative.
  EXPECT_NEAR(pushed.x / pushed.z, 2 / (1.3f * 1.3f) / 4, 1e-3f);
  // No push comes from 1.5 away, from the very same spot, where there is no direction to push in,
  // or from a close neighbour that is not in the tree.
  for (const auto& [distance, useQuadtree] : {std::pair(1.5f, true), {0, true}, {1, false}}) {
    const Vec3 step = FirstStepBeside(distance, useQuadtree);
    EXPECT_EQ(step.x, 0) << distance;
    EXPECT_NEAR(step.z, -1.5 * FRAME_SECONDS, 1e-4);
  }
}

TEST_F(CrowdTest, TheManagerTakesOnlyObjectsThatAreDrawn) {
  const QuadtreeManager& manager = *QuadtreeManager::Instance();
  // Ground is drawn and gets in, while Spawner has no renderer and is refused with a log line,
  // both on adding and on removing.
  for (const char* name : {"Spawner", "Ground"}) manager.AddObjectToQuadtree({}, FindObject(name));
  EXPECT_EQ(CountInTree(), 1u);
  for (const char* name : {"Spawner", "Ground"}) manager.RemoveObjectFromQuadtree({}, FindObject(name));
  EXPECT_EQ(CountInTree(), 0u);
  EXPECT_EQ(CountLogged("Can't add object to quadtree, object Spawner must contain renderer component in it!"), 1);
  EXPECT_EQ(CountLogged("Can't remove object Spawner from quadtree, quadtree item renderer not found!"), 1);
}

}  // namespace
}  // namespace Prototypes::Tests::PerformanceTest
