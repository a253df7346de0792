/*
 * Checks how the grid sorts movables into cells, answers searches by position, and steers walkers
 * around obstacles and each other. Load() builds a small scene from text, with the optimization
 * settings and extra objects of the test spliced in; it has to run before Grid() is used. Tests
 * then move transforms directly and step, since a cell's list changes on a refresh and not at the
 * moment of the move.
 */
#include "engine/content/type_registry.h"
#include "game/combat/grid/grid_manager.h"
#include "game/combat/grid/grid_movable_base.h"
#include "game/combat/world/obstacle.h"
#include "tests/support/engine_test.h"

namespace Prototypes::Duvodoved::Gameplay {

using testing::ElementsAre, testing::IsEmpty;

// Moves its transform, at plain units a second.
class GridTestWalker : public GridMovableBase {
 public:
  MovableType GetMovableType() const override { return MovableType::Moving; }

 private:
  BOOST_DESCRIBE_CLASS(GridTestWalker, (GridMovableBase), (), (), ())
};

// 6 x 5 cells of 1.6875 x 4 units, around the origin.
class GridTest : public EngineTest {
 protected:
  void Load(std::string_view _optimization, std::string_view _objects = "") {
    // The scene text names this type, so it is registered before the text is parsed.
    RegisterTypes<GridTestWalker>();
    // Doubled braces come out of fmt as single ones, so the settings land inside a literal pair.
    // Objects are appended under children and must bring their own two-space indent. One extra
    // cell on each side turns 4 x 3 into 6 x 5, which is 30 cells.
    LoadScene(fmt::format(R"(
children:
  Camera: {{Camera: {{size: 6}}}}
  Grid:
    GridMovementSystem: {{}}
    GridManager:
      movementSystem: .
      gridSettings: {{gridCellsColumnsCount: 4, gridCellsRowsCount: 3, extraCellsCount: 1}}
      optimizationSettings: {{{}}}
  Goal: {{position: [0, 0, 100]}}
{})",
                          _optimization, _objects));
    Step();
  }

  static GridManager& Grid() { return *GridManager::Instance(); }
  Obstacle& AddRock(const Vec3& _position) {
    Object& rock = Object::Create("Rock");
    rock.GetTransform().SetPosition(_position);
    return rock.AddComponent<Obstacle>();
  }
  // Searches by address and gives the first cell that lists the movable, or -1 when none does.
  static int CellOf(IGridMovable& _movable) {
    for (const GridCell* cell : Grid().GetGridCells()) {
      if (std::ranges::count(cell->GetMovables(), &_movable) > 0) return cell->GetArrayIndex();
    }
    return -1;
  }
  Vec3 At(std::string_view _name) { return Find<Transform>(_name).GetPosition(); }
};

TEST_F(GridTest, AMovableFollowsItsCellAndAJumpCostsItOneRefresh) {
  Load("");
  ASSERT_EQ(Grid().GetGridCells().size(), 30u);
  // Half of six columns is 3 * 1.6875 = 5.0625, and half of five rows is 2.5 * 4 = 10.
  EXPECT_EQ(Grid().GetGridCells()[0]->GetPosition(GridCell::CellPositionType::BottomLeft), Vec3(-5.0625f, 0, -10));

  Obstacle& rock = AddRock({0, 0, -6});
  Step();
  EXPECT_EQ(CellOf(rock), 2) << "on a corner, the first of the four cells";
  // Indices run along the rows: column 3 of row 1 is 1 * 6 + 3 = 9, right beside the old cell.
  rock.GetTransform().SetPosition({1, 0, -5});
  Step();
  EXPECT_EQ(CellOf(rock), 9);
  // Too far for a neighbouring cell: the first refresh drops the rock from its old cell, the next
  // finds 4 * 6 + 5 = 29.
  rock.GetTransform().SetPosition({5, 0, 9});
  Step();
  EXPECT_EQ(CellOf(rock), -1);
  Step();
  EXPECT_EQ(CellOf(rock), 29);

  // The obstacle had registered itself, so this is a duplicate. Disabling takes it out, so the
  // removal after it finds nothing. Both are logged and change nothing.
  Grid().AddToGridMovement(rock);
  rock.SetEnabled(false);
  Grid().RemoveFromGridMovement(rock);
  EXPECT_EQ(CellOf(rock), -1);
  EXPECT_EQ(CountLogged("Movable already added to the dictionary"), 1);
  EXPECT_EQ(CountLogged("Movable to remove not found!"), 1);
}

TEST_F(GridTest, TheClosestIsSoughtNearbyFirstAndThenEverywhere) {
  Load("", "  Walker: {position: [0.2, 0, 0], GridTestWalker: {}}");
  EXPECT_FALSE(Grid().GetClosestMovable<Obstacle>({0.1f, 0, 0}));
  // Cell 13, while the question is asked from cell 15. The nearby search misses it and the search
  // of the whole grid finds it.
  Obstacle& twoCellsAway = AddRock({-2, 0, 0});
  Step();
  EXPECT_EQ(Grid().GetClosestMovable<Obstacle>({0.1f, 0, 0}), &twoCellsAway);
  EXPECT_THAT(Grid().GetNearbyMovables<Obstacle>({0.1f, 0, 0}), IsEmpty());

  // Cell 21 touches cell 15, so this rock wins at a distance of about 5.1 over the other at 2.1.
  Obstacle& neighbour = AddRock({1, 0, 5});
  Step();
  EXPECT_EQ(Grid().GetClosestMovable<Obstacle>({0.1f, 0, 0}), &neighbour);
  // Outside the grid there is no neighbourhood, so plain distance decides: 48 against about 51.
  EXPECT_EQ(Grid().GetClosestMovable<Obstacle>({-50, 0, 0}), &twoCellsAway);
}

TEST_F(GridTest, ACircleFindsTheCellsWhosePointsItReachesAndAlwaysItsOwn) {
  Load("");
  const auto cellsOf = [](const Vec3& _center, float _radius) {
    std::vector<int> found;
    for (const GridCell* cell : Grid().GetAllGridCellFromPosition(_center, _radius))
      found.push_back(cell->GetArrayIndex());
    return found;
  };
  EXPECT_THAT(cellsOf({0.8f, 0, 0}, 0.1f), ElementsAre(15));
  // Reaches the cell's sides at x = 0 and x = 1.6875, but not the rows that begin at z = -2 and z
  // = 2.
  EXPECT_THAT(cellsOf({0.8f, 0, 0}, 1), ElementsAre(14, 15, 16));
  // The corner at (0, 2) is about 0.14 away, and four cells share it.
  EXPECT_THAT(cellsOf({0.1f, 0, 1.9f}, 0.3f), ElementsAre(14, 15, 20, 21));
  EXPECT_THAT(cellsOf({40, 0, 0}, 1), IsEmpty());
}

TEST_F(GridTest, ASpreadRefreshTakesOneBatchAtATime) {
  Load(
      "optimizeUpdateMovablesCellsAlgorithm: true, maxMovablesPerFrameUpdateAmount: 2, movablesCellsUpdateInterval: 1");
  std::vector<Obstacle*> rocks;
  for (int i = 0; i < 9; ++i) rocks.push_back(&AddRock({1, 0, 0}));
  Step();
  for (Obstacle* rock : rocks) rock->GetTransform().SetPosition({-1, 0, 0});
  // Held by reference, so that it shows the cell's list as it fills.
  const std::vector<IGridMovable*>& arrived = Grid().GetGridCells()[14]->GetMovables();
  ASSERT_TRUE(RunUntil([&] { return !arrived.empty(); }));
  EXPECT_LE(arrived.size(), 4u);
  // Nine rocks at two a frame need five frames: the one that brought the first, and these four.
  Step(4);
  EXPECT_EQ(arrived.size(), 9u);
}

TEST_F(GridTest, TheBudgetHoldsOnlyWhileItsFlagIsClear) {
  const char* const walkers = R"(
  A: {position: [-4, 0, 0], GridTestWalker: {target: Goal}}
  B: {position: [0, 0, 0], GridTestWalker: {target: Goal}}
  C: {position: [4, 0, 0], GridTestWalker: {target: Goal}})";
  // With the flag left out, A and B use up the budget of two and C gets no direction.
  Load("maxAmountOfDirectionsUpdatesPerFrame: 2", walkers);
  Step(5);
  EXPECT_GT(At("B").z, 0);
  EXPECT_EQ(At("C").z, 0);
  Load("maxAmountOfDirectionsUpdatesPerFrame: 2, limitDirectionsUpdateAmountPerFrame: true", walkers);
  Step(5);
  EXPECT_GT(At("C").z, 0);
}

TEST_F(GridTest, WalkersPartStopBeforeObstaclesAndArePutOutOfThem) {
  Load(
      "limitDirectionsUpdateAmountPerFrame: true, optimizeGridMovablesMovement: true, movementDirectionUpdateInterval: "
      "0.2",
      R"(
  Rock: {Obstacle: {}}
  Left: {position: [3, 0, 8], GridTestWalker: {}}
  Right: {position: [3.5, 0, 8], GridTestWalker: {}}
  Heading: {position: [0, 0, -3], GridTestWalker: {target: Goal, avoidObstacles: true}}
  Inside: {position: [-1, 0, 0], GridTestWalker: {avoidObstacles: true}}
  Centred: {GridTestWalker: {avoidObstacles: true, avoidanceRadius: 0}})");
  RunFor(1);
  // They start 0.5 apart with no target, so the gap comes from the two pushing each other away.
  EXPECT_GT(At("Right").x - At("Left").x, 1.41f);
  EXPECT_NEAR(At("Heading").z, -2.02f, 0.03f);
  EXPECT_LT(At("Inside").x, -3.99f);
  // A walker exactly on the rock's centre has no direction to be pushed in. It must stay put, and
  // a NaN would fail this comparison too.
  EXPECT_EQ(At("Centred"), Vec3(0));

  // Destroyed at once, so that the very next step already finds the way free.
  FindObject("Rock").DestroyNow();
  Step();
  EXPECT_GT(At("Heading").z, -2);
}

}  // namespace Prototypes::Duvodoved::Gameplay
