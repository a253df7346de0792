#include <limits>

#include "engine/render/sprite_renderer.h"
#include "sdk/devtools/quadtree/scene_objects.h"
#include "tests/support/engine_test.h"

namespace sdk::Quadtree {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

Box At(float _x, float _z, float _extent = 0.25f) { return {{_x, 0, _z}, {_extent, 0, _extent}}; }

struct Crate : Tracked, IItem<Crate, Node<Crate>> {
  explicit Crate(Box _box = {}) : box(_box) {}
  Box GetBounds() const override { return box; }
  std::string ToString() const override { return "crate"; }

  // One that tells lets its node keep its box between moves.
  void Tell() { SetTellsOfBoundsChanges(tells = true); }
  void Move(const Vec3& _by) {
    box.center += _by;
    if (tells) BoundsChanged(box);
  }

  Box box;
  bool tells = false;
};

struct QuadtreeTest : EngineTest {
  Node<Crate>& Top() { return tree.GetCurrentRootNode(); }

  QuadtreeRoot<Crate> tree{Vec3(0), {64, 0, 64}};
};

TEST_F(QuadtreeTest, LowerEdgesBelongToANodeAndUpperOnesDoNot) {
  using enum IntraLocation;
  const std::pair<Box, IntraLocation> cases[] = {
      {At(-2, 1, 1), UPPER_LEFT},     {At(1, 1, 1), UPPER_RIGHT},     {At(1, -2, 1), LOWER_RIGHT},
      {At(-2, -2, 1), LOWER_LEFT},    {At(-2, -1, 1), SPANNING_LEFT}, {At(1, 0, 1), SPANNING_RIGHT},
      {At(-1, 1, 1), SPANNING_UPPER}, {At(0, -2, 1), SPANNING_LOWER}, {At(-1, -1, 1), SPANNING}};
  for (const auto& [box, location] : cases) EXPECT_EQ(Top().Location(box), location);
  EXPECT_TRUE(Top().Contains(At(-31, -31, 1)));
  EXPECT_FALSE(Top().Contains(At(31, 0, 1)));
  EXPECT_FALSE(Top().Contains(At(0, 31, 1)));
}

TEST_F(QuadtreeTest, GrowsByTurnsAndKeepsItsSizeWhenCleared) {
  const Node<Crate>* first = &Top();
  Crate far(At(-40.5f, 0.5f)), middle(At(-32, -32));
  tree.Insert(far);
  tree.Insert(middle);
  EXPECT_EQ(Top().GetBounds().center, Vec3(-32, 0, -32));
  EXPECT_EQ(Top().GetSubNodes()[1]->GetSubNodes()[3].get(), first);
  EXPECT_EQ(far.GetParentNode()->GetBounds().Size().x, 1);

  tree.Clear();
  EXPECT_FALSE(far.GetParentNode());
  EXPECT_FALSE(middle.GetParentNode());
  tree.Expand();
  EXPECT_EQ(Top().GetBounds().Min(), Vec3(-160, 0, -160));
  EXPECT_EQ(Top().GetBounds().Size().x, 512);
}

TEST_F(QuadtreeTest, GivesAWholeLeafButFiltersAQueryThatCrossesALine) {
  Crate crate(At(4.1f, 4.1f, 0.05f));
  tree.Insert(crate);
  EXPECT_THAT(tree.Find(At(4.8f, 4.8f, 0.1f)), ElementsAre(&crate));
  EXPECT_THAT(tree.Find(At(4.95f, 4.8f, 0.1f)), IsEmpty());

  // Where it is now counts, not where it was when the tree last placed it.
  crate.box = At(4.9f, 4.8f, 0.05f);
  EXPECT_THAT(tree.Find(At(4.95f, 4.8f, 0.1f)), ElementsAre(&crate));
  crate.box = At(4.1f, 4.1f, 0.05f);
  EXPECT_THAT(tree.Find(At(4.95f, 4.8f, 0.1f)), IsEmpty());
}

TEST_F(QuadtreeTest, RemovesAnItemFromItsHolderWhereverItHasMoved) {
  Crate crate(At(16, 16));
  tree.Insert(crate);
  const Ref<Node<Crate>> holder = crate.GetParentNode();
  crate.box = At(20.5f, 20.5f);
  holder->Update(crate, false);
  EXPECT_EQ(crate.GetParentNode(), holder);

  tree.Remove(crate);
  EXPECT_TRUE(Top().IsEmpty());
  EXPECT_FALSE(crate.GetParentNode());
  EXPECT_THAT(holder->GetSubNodes(), IsEmpty());
  EXPECT_EQ(Top().GetSubNodes().size(), 4u);
}

// Half of them tell of their moves, so that nodes keep their boxes and sort them by the lines they cross.
TEST_F(QuadtreeTest, FindsEveryTouchingItemOnceWhileTheyWander) {
  std::vector<Crate> crates(150);
  for (size_t i = 0; i < crates.size(); ++i) {
    Crate& crate = crates[i];
    crate.box = At(Random::Range(-40.0f, 40.0f), Random::Range(-40.0f, 40.0f), Random::Range(0.0f, 2.0f));
    if (i % 2 == 0) crate.Tell();
    tree.Insert(crate);
  }
  for (int round = 0; round < 100; ++round) {
    for (Crate& crate : crates) {
      // Some only a little, so that they stay in their nodes off the lines.
      crate.Move(FromGround(Random::InsideUnitCircle() * (Random::Value() < 0.5f ? 0.2f : 4.0f)));
      if (Random::Value() < 0.05f) tree.Remove(crate);
      if (!crate.GetParentNode() || round % 10 == 0) {
        tree.Insert(crate);
      } else {
        crate.GetParentNode()->Update(crate, Random::Value() < 0.3f);
      }
    }
    for (const float reach : {0.5f, 2.0f, 15.0f}) {
      const Box query = At(Random::Range(-40.0f, 40.0f), Random::Range(-40.0f, 40.0f), Random::Range(0.0f, reach));
      const auto found = tree.Find(query);
      for (Crate& crate : crates) {
        ASSERT_TRUE(!crate.box.Intersects(query) || std::count(found.begin(), found.end(), &crate) == 1);
      }
    }
    ASSERT_EQ(tree.Find(At(0, 0, 1e6f)).size(), crates.size());
    // Each where it is, through the entry that its node keeps for it.
    for (Crate& crate : crates) {
      const auto found = tree.Find(crate.box);
      ASSERT_EQ(std::count(found.begin(), found.end(), &crate), 1);
    }
  }
}

TEST_F(QuadtreeTest, RefusesWhatWouldNeverEnd) {
  using Limits = std::numeric_limits<float>;
  for (const float x : {Limits::quiet_NaN(), Limits::infinity(), Limits::max()}) {
    Crate crate(At(x, 0));
    tree.Insert(crate);
    EXPECT_FALSE(crate.GetParentNode());
  }
  EXPECT_EQ(CountLogged("Tree root expansion failed for item crate"), 3);
  EXPECT_THROW(QuadtreeRoot<Crate>(Vec3(0), Vec3(64), 0), std::invalid_argument);
  EXPECT_THROW(QuadtreeRoot<Crate>(Vec3(0), Vec3(0)), std::invalid_argument);
}

TEST_F(QuadtreeTest, ItemsBelowARootJoinItFollowTheirObjectsAndLeaveWhenDisabled) {
  LoadScene(R"(
children:
  Tree:
    SceneObjectQuadtreeRoot: {}
    children:
      Fox: {position: [5, 0, 5], rotation: [90, 0, 0], SpriteRenderer: {sprite: art/hero/idle}, RendererItem: {}}
)");
  Step();
  auto& root = Find<SceneObjectQuadtreeRoot>("Tree");
  auto& fox = Find<SceneObjectItem>("Fox");
  EXPECT_THAT(root.Find(At(5, 5)), ElementsAre(&fox));

  fox.GetTransform().SetPosition({-100, 0, 70});
  Step();
  EXPECT_THAT(root.Find(At(5, 5)), IsEmpty());
  EXPECT_THAT(root.Find(At(-100, 70)), ElementsAre(&fox));

  root.SetEnabled(false);
  root.SetEnabled(true);
  EXPECT_THAT(root.Find(At(0, 0, 500)), ElementsAre(&fox));
  fox.SetEnabled(false);
  EXPECT_TRUE(root.GetCurrentRootNode().IsEmpty());
}

TEST_F(QuadtreeTest, AnObjectsItemIsFoundWhereItIsNowBeforeTheFrameEnds) {
  LoadScene(R"(
children:
  Tree:
    SceneObjectQuadtreeRoot: {}
    children:
      Walker:
        position: [4.1, 0, 4.1]
        children:
          Fox: {rotation: [90, 0, 0], SpriteRenderer: {sprite: art/hero/idle, size: 0.1}, RendererItem: {}}
)");
  Step();
  auto& root = Find<SceneObjectQuadtreeRoot>("Tree");
  auto& fox = Find<SceneObjectItem>("Fox");
  // Across a line, so that the holder's items are tested.
  const Box across = At(4.95f, 4.8f, 0.1f);
  EXPECT_THAT(root.Find(across), IsEmpty());

  // Moved with its parent, back, then grown where it stands.
  Find<Transform>("Walker").SetPosition({4.9f, 0, 4.8f});
  EXPECT_THAT(root.Find(across), ElementsAre(&fox));
  Find<Transform>("Walker").SetPosition({4.1f, 0, 4.1f});
  EXPECT_THAT(root.Find(across), IsEmpty());
  Find<SpriteRenderer>("Fox").SetSize(Vec2(1.8f));
  EXPECT_THAT(root.Find(across), ElementsAre(&fox));

  // Disabled and enabled again, it still follows.
  fox.SetEnabled(false);
  fox.SetEnabled(true);
  Find<SpriteRenderer>("Fox").SetSize(Vec2(0.1f));
  EXPECT_THAT(root.Find(across), IsEmpty());
}

// A small step over the edge of its node, too small to force it to be placed again, still takes it out of the
// node at the end of the frame, so that a query over the line finds it without passing through that node.
TEST_F(QuadtreeTest, AnItemThatEdgesOutOfItsNodeIsFoundBeyondTheEdge) {
  LoadScene(R"(
children:
  Tree:
    SceneObjectQuadtreeRoot: {}
    children:
      Fox: {position: [4.3, 0, 4.3], rotation: [90, 0, 0], SpriteRenderer: {sprite: art/hero/idle, size: 0.5}, RendererItem: {}}
)");
  Step();
  auto& root = Find<SceneObjectQuadtreeRoot>("Tree");
  auto& fox = Find<SceneObjectItem>("Fox");
  EXPECT_EQ(fox.GetParentNode()->GetBounds().Size().x, 1);

  Find<Transform>("Fox").SetPosition({4.3f, 0, 4.2f});
  Step();
  EXPECT_EQ(fox.GetParentNode()->GetBounds().center, Vec3(4, 0, 4));
  EXPECT_THAT(root.Find(At(4.3f, 3.97f, 0.01f)), ElementsAre(&fox));
}

}  // namespace
}  // namespace sdk::Quadtree
