#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/framework/pools/objects_pooler.h"
#include "game/framework/ui/carousel/carousel_item.h"

namespace engine {
class RowLayout;
class ScrollView;
}  // namespace engine

namespace Prototypes {

class ScrollArrow;

using CarouselItemsSettings = std::vector<std::shared_ptr<const CarouselItemSettings>>;

// A row of items in a scroll view that always comes to rest with one of them on the snap point. Items grow and brighten
// as they near it. It sits on the scroll view's object.
class Carousel : public Component, public PressHandler {
 public:
  static constexpr float MAX_BUTTON_SCALE = 1.1f;
  static constexpr float MIN_BUTTON_SCALE = 0.7f;
  // A glide ends this many pixels from its goal.
  static constexpr float ERR = 5;
  // Pixels a second below which a flick turns into a glide to the nearest item.
  static constexpr float CLOSEST_ID_DETECTION_VELOCITY_THRESH = 500;
  static constexpr float MAX_TAP_DISTANCE = 30;

  void Init(const CarouselItemsSettings& _itemsSettings, int _firstItemToSelect);

  // The one nearest the snap point; empty when there are no items.
  Ref<CarouselItemSelectionButton> GetSelectedItem() const;
  void ForceSnapToClosest();
  void ScrollToPrev() { SeekItem(m_closestID - 1); }
  void ScrollToNext() { SeekItem(m_closestID + 1); }

  void OnPointerDown(const PointerEvent& _event) override;
  void OnPointerUp(const PointerEvent& _event) override;

 private:
  enum class State { IDLE, TOUCHED, INERTIA, SEEKING };

  void OnUpdate() override;
  void OnDisable() override;

  void SpawnItems(const CarouselItemsSettings& _itemsSettings);
  void ReleaseItems();
  void CenterFirstItem();
  void SelectFirstItem(int _itemId);
  void AspectRatioChanged();
  void OnItemClickedDirectly(CarouselItemSelectionButton& _item);

  void SeekItem(int _itemId);
  void SeekNearestItem();
  void Seek();
  void UpdateArrows();
  void UpdateAppearance();

  bool IsSlow() const;
  int ClampToItems(int _itemId) const;
  float GetDistanceToSnapPoint(const Ref<CarouselItemSelectionButton>& _item) const;
  // The content's anchored x with the closest item on the snap point.
  float GetTargetX() const;
  void SetContentX(float _x);

  Ref<UiTransform> content;
  Ref<UiTransform> snapTo;
  Ref<RowLayout> m_itemsLayout;
  Ref<CarouselItemSelectionButton> m_itemPrefab;
  Ref<ScrollArrow> m_leftArrow;
  Ref<ScrollArrow> m_rightArrow;

  State m_state = State::IDLE;
  Ref<ScrollView> m_scrollrect;
  std::optional<ObjectsPooler<CarouselItemSelectionButton>> itemsPooler;
  std::vector<Ref<CarouselItemSelectionButton>> m_items;
  Ref<CarouselItemSelectionButton> m_currentItem;
  int m_closestID = 0;
  int m_prevClosestID = -1;
  float m_lastDragDistance = 0;
  std::optional<int> pointerId;
  BOOST_DESCRIBE_CLASS(Carousel, (Component), (), (),
                       (content, snapTo, m_itemsLayout, m_itemPrefab, m_leftArrow, m_rightArrow))
};

// What a screen sees of the carousel among its children.
class CarouselController : public Component {
 public:
  void Init(const CarouselItemsSettings& _itemsSettings, int _firstItemToSelect);
  void Disable();
  void OnItemChoiceConfirmed() { Disable(); }

  bool IsActive() const { return m_isActive; }
  Ref<CarouselItemSelectionButton> GetSelectedItem() const {
    return m_carousel ? m_carousel->GetSelectedItem() : nullptr;
  }

 private:
  Ref<Carousel> m_carousel;
  bool m_isActive = false;
  BOOST_DESCRIBE_CLASS(CarouselController, (Component), (), (), ())
};

}  // namespace Prototypes
