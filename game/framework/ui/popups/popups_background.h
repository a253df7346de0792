#pragma once

#include "engine/ui/pointer.h"
#include "game/framework/foundation.h"

namespace engine {
class Image;
}

namespace Prototypes {

// Reports the clicks on the dimmed background while it is enabled.
class PopupsBackgroundClickDetector : public Component, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }

  Event<> OnClick;

 private:
  BOOST_DESCRIBE_CLASS(PopupsBackgroundClickDetector, (Component), (), (), ())
};

// The one dimmed picture that all popups share. There is no stack: the popup shown last borrows it, and any popup that
// hides sends it home. While another popup stays open beneath the one that has it, it darkens to `coveringColor`, if
// there is one, so that the frame, title and close button of the one beneath never seem to belong to the one on top.
class PopupsBackground : public Component {
 public:
  void SetPopupsBackgroundState(bool _onScreen, Ref<Transform> _parent = {}, Callback<> _onBackgroundClick = {},
                                int _setSiblingIndex = 0);
  void SetBackgroundParent(Transform& _parent, int _siblingIndex);

  // Replaces all listeners.
  void SetOnClickListener(Callback<> _onClick);
  void SetClicksDetectorState(bool _enabled) { clickDetector->SetEnabled(_enabled); }
  PopupsBackgroundClickDetector& GetClickDetector() const { return *clickDetector; }

  void Show();
  void Hide();
  // Takes the picture back and forgets the listeners.
  void Reset();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  bool IsCoveringPopup() const;

  Ref<Image> background;
  Ref<PopupsBackgroundClickDetector> clickDetector;
  std::optional<Color> coveringColor;
  Color ownColor;
  BOOST_DESCRIBE_CLASS(PopupsBackground, (Component), (), (), (background, clickDetector, coveringColor))
};

}  // namespace Prototypes
