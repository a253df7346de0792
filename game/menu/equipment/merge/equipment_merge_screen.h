#pragma once

#include <optional>

#include "game/menu/equipment/items/equipment_data.h"
#include "game/menu/equipment/merge/merge_animations.h"

namespace engine {
class Button;
}

namespace Prototypes {
class ShowHidePopupAnimation;
}

namespace Prototypes::Equipment {

class EquipmentButton;
class EquipmentMerger;
class MergeScreenEquipmentCollectionController;

// The panel over the equipment tab on which items are merged. It carries tapped items from its grid to the merger,
// keeps the grid and the progress bar in step with it, and shows the result.
class EquipmentMergeScreen : public Component {
 public:
  void OpenScreen();
  void CloseScreen();

  Event<> OnScreenCloseStarted;
  // With the result, after every merge.
  static inline Event<const EquipmentData&> EquipmentMerged;

 private:
  void OnCreate() override;
  void OnDestroy() override { mergeSliderAnimator.PrepareForDestruction(); }

  void SetListenersState(bool _isListening);
  void ShowEquipmentCollection();

  void TryAddEquipmentToMergeProcess(EquipmentButton& _button);
  bool CanAddOrExplain(const EquipmentData& _item) const;
  void AddEquipmentToMergeProcess(const EquipmentPtr& _item);
  void EquipmentRemovedFromMergeSlot(const EquipmentPtr& _item);
  void StopMergingProcess(bool _reshowCollection);
  void OnMergeCompleted(const EquipmentPtr& _result);

  Ref<Object> graphics;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  Ref<Object> touchesBlockObject;
  Ref<Button> closeButton;
  Ref<Slider> mergeProgressSlider;
  float mergeSliderAnimSpeed = 1;
  Ref<MergeScreenEquipmentCollectionController> mergeScreenEquipmentCollection;
  Ref<EquipmentMerger> equipmentMerger;
  float buttonToMergeSlotAnimTime = 0;

  std::optional<EquipmentToMergeSlotMover> equipmentToMergeSlotMover;
  MergeProcessSliderAnimator mergeSliderAnimator;
  bool isOpened = false;
  BOOST_DESCRIBE_CLASS(EquipmentMergeScreen, (Component), (), (),
                       (graphics, showHideAnimation, touchesBlockObject, closeButton, mergeProgressSlider,
                        mergeSliderAnimSpeed, mergeScreenEquipmentCollection, equipmentMerger,
                        buttonToMergeSlotAnimTime))
};

}  // namespace Prototypes::Equipment
