/*
 * Runs a row of pooled items that glides until one rests on the snap point. Init fills and centres
 * the row, then OnUpdate drives it by state: a press holds it, a release lets it coast or starts a
 * glide, and arrival makes it idle. m_closestID is the goal and changes as soon as a glide is
 * chosen, while the selection follows on arrival. Target positions rely on the padding from
 * CenterFirstItem, so that has to run before a snap. ReleaseItems undoes Init, both ahead of a new
 * one and on disabling.
 */
#include "game/framework/ui/carousel/carousel.h"

#include "engine/core/viewport.h"
#include "engine/input/input.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/line_layout.h"
#include "game/framework/time/wait_and_do.h"
#include "game/framework/ui/carousel/scroll_arrow.h"
#include "game/framework/ui/sizing/aspect_ratio_change_detector.h"

namespace Prototypes {
namespace {

// The share of the remaining way that a glide covers in a second, while frames are short.
constexpr float SEEK_RATE = 5;

}  // namespace

void Carousel::Init(const CarouselItemsSettings& _itemsSettings, int _firstItemToSelect) {
  ReleaseItems();
  m_scrollrect = GetComponent<ScrollView>();
  m_prevClosestID = -1;
  SpawnItems(_itemsSettings);
  if (m_items.empty()) return;

  CenterFirstItem();
  SelectFirstItem(_firstItemToSelect);
  // The arrows get the two end indices: 0 and 4 for five items.
  m_leftArrow->Init(0);
  m_rightArrow->Init(static_cast<int>(m_items.size()) - 1);
  UpdateArrows();
  AspectRatioChangeDetector::AddListener({this, &Carousel::AspectRatioChanged});

  // Now, so that the first frame shows the right item, and again once the screen around it has been laid out.
  ForceSnapToClosest();
  WaitAndDo::Instance().Wait(0, {this, &Carousel::ForceSnapToClosest});

  // A press without a pointer keeps the appearance up to date until the first real one ends.
  m_state = State::TOUCHED;
  m_lastDragDistance = 0;
}

void Carousel::SpawnItems(const CarouselItemsSettings& _itemsSettings) {
  if (!itemsPooler) itemsPooler.emplace(m_itemPrefab, m_itemsLayout->GetTransform());
  for (const auto& settings : _itemsSettings) {
    // An item's id, its sibling index and its place in m_items are the same number. Seeking relies
    // on this, as it uses an id to index the list.
    const int index = static_cast<int>(m_items.size());
    CarouselItemSelectionButton& item = itemsPooler->GetObject();
    item.GetTransform().SetSiblingIndex(index);
    item.GetObject().SetActive(true);
    item.Init(index, settings);
    item.OnSelected.Add(this, &Carousel::OnItemClickedDirectly);
    m_items.push_back(item);
  }
}

void Carousel::ReleaseItems() {
  AspectRatioChangeDetector::RemoveListener(this);
  for (const auto& item : std::exchange(m_items, {})) {
    item->OnSelected.Remove(this);
    item->GetObject().SetActive(false);
  }
  if (itemsPooler) itemsPooler->MakeAllObjectsFree();
  m_state = State::IDLE;
  pointerId.reset();
}

// Nothing refills the row on enabling, so a carousel that has been disabled needs a new Init.
void Carousel::OnDisable() { ReleaseItems(); }

// Pads both ends of the row so that the first item is in the middle of the screen when the content is at its start.
void Carousel::CenterFirstItem() {
  SetContentX(0);
  Layout::Rebuild(*content);
  const float scale = content->GetWorldScale().x;
  // A row that is scaled to almost nothing would turn the division below into a huge padding.
  if (std::abs(scale) < 1e-3f) return;

  // The measured position already includes the present padding, so the result is a correction to
  // add to it. On a screen 1000 wide, with the item at 200 and a scale of 2, 300 pixels are
  // missing, which is 150 layout units.
  const float offCenter = Viewport::GetSize().x / 2 - m_items.front()->GetTransform().GetPosition().x;
  Padding padding = m_itemsLayout->GetPadding();
  padding.left += static_cast<float>(RoundToInt(offCenter / scale));
  padding.right = padding.left;
  m_itemsLayout->SetPadding(padding);
  Layout::Rebuild(*content);
}

void Carousel::SelectFirstItem(int _itemId) {
  for (const auto& item : m_items) item->Deselect();
  m_closestID = ClampToItems(_itemId);
  m_currentItem = m_items[m_closestID];
  m_currentItem->Select();
}

void Carousel::AspectRatioChanged() {
  // The row may have been released by the time this runs, hence the test inside.
  WaitAndDo::Instance().Wait(0, {this, [this] {
                                   if (m_items.empty()) return;
                                   CenterFirstItem();
                                   SelectFirstItem(m_closestID);
                                   SeekItem(0);
                                 }});
}

Ref<CarouselItemSelectionButton> Carousel::GetSelectedItem() const {
  const auto nearest =
      std::ranges::min_element(m_items, {}, [this](const auto& _item) { return GetDistanceToSnapPoint(_item); });
  return nearest == m_items.end() ? nullptr : *nearest;
}

void Carousel::ForceSnapToClosest() {
  if (m_items.empty()) return;
  m_scrollrect->StopMovement();
  SetContentX(GetTargetX());
  UpdateAppearance();
}

void Carousel::OnPointerDown(const PointerEvent& _event) {
  pointerId = _event.id;
  m_state = State::TOUCHED;
  m_lastDragDistance = 0;
}

void Carousel::OnPointerUp(const PointerEvent&) {
  pointerId.reset();
  if (m_items.empty()) return;
  m_state = State::INERTIA;
  // A fast release is left to the scroll view's inertia, and OnUpdate starts the glide once the
  // speed has dropped.
  if (IsSlow()) SeekNearestItem();
}

void Carousel::OnItemClickedDirectly(CarouselItemSelectionButton& _item) {
  // A click that ends a long drag, or lands while the row is still moving fast, does not choose an
  // item.
  if (IsSlow() && m_lastDragDistance < MAX_TAP_DISTANCE) SeekItem(_item.GetId());
}

void Carousel::OnUpdate() {
  if (m_items.empty() || m_state == State::IDLE) return;
  if (m_state == State::TOUCHED) {
    for (const Touch& touch : Input::GetTouches()) {
      // An empty pointerId equals no touch, so the press made up by Init gathers no distance. The
      // sum is the path travelled: 20 pixels out and 20 back count as 40.
      if (touch.id == pointerId) m_lastDragDistance += glm::length(touch.delta);
    }
  } else if (m_state == State::SEEKING) {
    Seek();
  } else if (IsSlow()) {
    SeekNearestItem();
  }
  UpdateAppearance();
}

void Carousel::SeekItem(int _itemId) {
  m_state = State::SEEKING;
  m_closestID = ClampToItems(_itemId);
}

void Carousel::SeekNearestItem() {
  m_scrollrect->StopMovement();
  SeekItem(GetSelectedItem()->GetId());
}

void Carousel::Seek() {
  m_scrollrect->StopMovement();
  // A frame of 0.02 s covers a tenth of the way, so 300 pixels from the goal become 270.
  const float x = Lerp(content->GetAnchoredPosition().x, GetTargetX(), SEEK_RATE * Time::Delta());
  if (std::abs(x - GetTargetX()) > ERR) return SetContentX(x);

  // The steps shrink with the distance, so the last few pixels are jumped to end the glide.
  SetContentX(GetTargetX());
  m_state = State::IDLE;
  UpdateArrows();
  // Coming to rest on the same item again leaves the selection alone. The -1 from Init matches no
  // item, so the first arrival selects anew.
  if (std::exchange(m_prevClosestID, m_closestID) == m_closestID || !m_currentItem) return;
  m_currentItem->Deselect();
  m_currentItem = m_items[m_closestID];
  m_currentItem->Select();
}

void Carousel::UpdateArrows() {
  m_leftArrow->UpdateClosestID(m_closestID);
  m_rightArrow->UpdateClosestID(m_closestID);
}

void Carousel::UpdateAppearance() {
  const float screenWidth = Viewport::GetSize().x;
  for (const auto& item : m_items) {
    const float distance = GetDistanceToSnapPoint(item);
    // On a screen 1000 wide, an item 125 from the snap point gets scale 0.9 and proximity 0.75.
    const float scale = Lerp(MAX_BUTTON_SCALE, MIN_BUTTON_SCALE, distance / (screenWidth / 4));
    item->GetTransform().SetLocalScale({scale, scale, 1});
    item->SetProximity(Clamp01(1 - distance / (screenWidth / 2)));
  }
}

bool Carousel::IsSlow() const {
  return glm::length(m_scrollrect->GetVelocity()) < CLOSEST_ID_DETECTION_VELOCITY_THRESH;
}

int Carousel::ClampToItems(int _itemId) const {
  // Lets ScrollToPrev and ScrollToNext step past an end: -1 becomes 0. An empty list also gives 0,
  // which is then no valid index.
  return std::max(0, std::min(_itemId, static_cast<int>(m_items.size()) - 1));
}

float Carousel::GetDistanceToSnapPoint(const Ref<CarouselItemSelectionButton>& _item) const {
  return std::abs(snapTo->GetPosition().x - _item->GetTransform().GetPosition().x);
}

// With the content at 0 the first item is centred, so the offset between two items is the whole
// answer: items at 100 and 400 give -300 for the second.
float Carousel::GetTargetX() const { return m_items.front()->GetPos().x - m_items[m_closestID]->GetPos().x; }

void Carousel::SetContentX(float _x) { content->SetAnchoredPosition({_x, content->GetAnchoredPosition().y}); }

void CarouselController::Init(const CarouselItemsSettings& _itemsSettings, int _firstItemToSelect) {
  m_carousel = GetComponentInChildren<Carousel>();
  m_carousel->Init(_itemsSettings, _firstItemToSelect);
  m_isActive = true;
}

void CarouselController::Disable() {
  m_isActive = false;
  if (m_carousel) m_carousel->ForceSnapToClosest();
}

}  // namespace Prototypes
