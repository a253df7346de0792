#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;

enum class MaskInteraction { None, VisibleOutsideMask };
BOOST_DESCRIBE_ENUM(MaskInteraction, None, VisibleOutsideMask)

// Hears that what a drawable shows has changed in a way that may change its box. Its moves are its transform's to tell.
class BoundsWatcher {
 public:
  virtual void OnBoundsChanged() = 0;

 protected:
  ~BoundsWatcher() = default;
};

// Base of everything that the camera sees. A higher sorting order is drawn in front; among equals, whatever was made
// later, so children cover their parents. Height plays no part. Disable it to hide it.
class Drawable : public Component {
 public:
  Drawable();
  ~Drawable() override;

  int GetSortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int _order) { sortingOrder = _order; }

  MaskInteraction GetMaskInteraction() const { return maskInteraction; }
  void SetMaskInteraction(MaskInteraction _interaction) { maskInteraction = _interaction; }

  // The upright box around it on the ground plane: x and z of the world.
  virtual Rect GetBounds() const = 0;

  // Whether its box changes only when its transform moves or it tells its watchers. Not so for one whose box changes
  // as it plays, such as particles.
  virtual bool TellsOfBoundsChanges() const { return false; }
  // A watcher must remove itself before it goes.
  void AddBoundsWatcher(BoundsWatcher& _watcher) { boundsWatchers.push_back(&_watcher); }
  void RemoveBoundsWatcher(BoundsWatcher& _watcher) { std::erase(boundsWatchers, &_watcher); }

  // Running and within the main camera's view, whether or not frames are being drawn.
  bool IsVisible() const;

  // Adds all that the camera sees to the list, back to front.
  static void DrawAll(const Camera& _camera, DrawList& _list);

 protected:
  // For a setter that may change the box.
  void TellBoundsChanged() const {
    for (BoundsWatcher* watcher : boundsWatchers) watcher->OnBoundsChanged();
  }

  // The list's view is the camera's. It must not change the scene.
  virtual void Draw(DrawList& _list) = 0;

  // False for one that something else draws, such as the interface.
  virtual bool IsInWorld() const { return true; }

  // An override must call these.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unlist();

  static inline std::vector<Drawable*> running;

  std::vector<BoundsWatcher*> boundsWatchers;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  std::uint32_t serial;
  int runningIndex = -1;
  BOOST_DESCRIBE_CLASS(Drawable, (Component), (), (), (sortingOrder, maskInteraction))
};

}  // namespace engine
