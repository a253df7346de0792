#pragma once

#include <vector>

#include "game/framework/core/singleton.h"
#include "sdk/devtools/quadtree/scene_objects.h"

namespace engine {
class DrawList;
}

namespace Prototypes::Tests::PerformanceTest {

using sdk::Quadtree::Box;
using sdk::Quadtree::SceneObjectItem;
using sdk::Quadtree::SceneObjectQuadtreeRoot;

enum class QuadtreeRootType { EnemiesQuadtree };

// Puts whole objects into one tree, giving each the item that then keeps its place there.
class QuadtreeRootManager : public Component {
 public:
  void AddToQuadtree(Object& _objectToAdd) const;
  void RemoveFromQuadtree(Object& _objectToRemove) const;
  std::vector<Ref<SceneObjectItem>> FindNearbyItems(const Box& _searchBounds) const {
    return quadtreeRoot->Find(_searchBounds);
  }

 private:
  Ref<SceneObjectQuadtreeRoot> quadtreeRoot;
  BOOST_DESCRIBE_CLASS(QuadtreeRootManager, (Component), (), (), (quadtreeRoot))
};

// Where the crowd finds the scene's trees, of which there is one.
class QuadtreeManager : public Singleton<QuadtreeManager> {
 public:
  void AddObjectToQuadtree(QuadtreeRootType, Object& _objectToAdd) const {
    enemiesQuadtreeManager->AddToQuadtree(_objectToAdd);
  }
  void RemoveObjectFromQuadtree(QuadtreeRootType, Object& _objectToRemove) const {
    enemiesQuadtreeManager->RemoveFromQuadtree(_objectToRemove);
  }
  std::vector<Ref<SceneObjectItem>> FindNearbyItems(QuadtreeRootType, const Box& _searchBounds) const {
    return enemiesQuadtreeManager->FindNearbyItems(_searchBounds);
  }

 private:
  Ref<QuadtreeRootManager> enemiesQuadtreeManager;
  BOOST_DESCRIBE_CLASS(QuadtreeManager, (Singleton), (), (), (enemiesQuadtreeManager))
};

// A probe for trying a tree by hand. Nothing in the game calls it.
class ObjectsFinder : public Component {
 public:
  // Logs what the tree finds for the box.
  void LookForObjects() const;
  void AddToQuadtree() const;
  // The box's outline, into a list that has the camera's view.
  void DrawGizmo(DrawList& _list) const;

 private:
  Box boundsToSearch;
  Ref<SceneObjectQuadtreeRoot> quadtreeRoot;
  Ref<Object> objectToAdd;
  BOOST_DESCRIBE_CLASS(ObjectsFinder, (Component), (), (), (boundsToSearch, quadtreeRoot, objectToAdd))
};

}  // namespace Prototypes::Tests::PerformanceTest
