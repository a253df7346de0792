#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/analytics/trackers.h"
#include "game/framework/data/direction.h"
#include "game/menu/screens/screen.h"
#include "game/run/tutorials/tutorial_base.h"

namespace Prototypes {
class ButtonBase;
}

namespace Prototypes::Duvodoved {
class TutorialHand;
}

namespace Prototypes::Tutorial {

// Base of the menu's tutorials, which teach by guided taps: every button is switched off, and one is given back, with
// the hand on it, until it has been tapped. The badges are hidden meanwhile. Nothing of this is saved, so a tutorial
// that is left starts afresh on the next visit. Its analytics events begin and end with its name followed by
// "Started" and "Completed".
class MainMenuTutorialBase : public TutorialBase {
 public:
  static constexpr Color DEACTIVATED_BUTTONS_COLOR{0, 0, 0, 0.5f};

  // On the next frame.
  void StartTutorial(Callback<TutorialBase&> _onComplete) final;
  void CompleteTutorial() final;

 protected:
  MainMenuTutorialBase(TutorialsCategory _trackingCategory, std::string_view _trackingName)
      : trackingCategory(_trackingCategory), trackingName(_trackingName) {}

  // The steps after the start, in order; the last completes the tutorial.
  virtual void RunTutorial() = 0;
  // One step of this tutorial, by its name.
  void TrackTutorialEvent(std::string _action) const;

  void SpawnTutorialArrow(Transform& _parent);
  void SetTurialArrowOnScreenState(bool _onScreen) const;
  void SetTutorialArrowPosition(Transform& _target) const;
  void PointAt(Transform& _target) const;
  // Only Left and Right do anything.
  void SetTutorialHandDirection(Direction _direction) const;
  void SetTutorialHandHorizontal(bool _horizontal) const;

  // The guided tap; the button's own function runs before the callback. The button responds at once, even if the hand
  // is to wait for it to come to rest.
  void ClickButton(ButtonBase& _button, Callback<> _onComplete, float _handDelay = 0);
  // Calls back when the tab has slid in.
  void SelectScreen(MainMenu::ScreenType _screenType, Callback<> _onScreenOpened);
  void ClickOnStartGameplayButton(Callback<> _onComplete);
  // Calls back on the next tap only, and leaves the button as it is.
  void AwaitClick(ButtonBase& _button, Callback<> _onClick);

  // The active ones; of the whole menu unless a parent is given.
  void DeactivateUIButtons(Ref<Transform> _parent = {});
  void DeactivateButton(ButtonBase& _button);
  void ActivateButton(ButtonBase& _button, bool _removeFromDeactivatedButtonsArray);
  // Those that this tutorial switched off.
  void ActivateUIButtons();
  void ActivateUIButtons(const Transform& _parent);

  static void SetPopupsBackgroundClickDetectionState(bool _enabled);
  static void SetNotificationsState(bool _shown);
  static Ref<ButtonBase> TryGetButtonByIdentifier(std::string_view _identifier);
  static Transform& GetMenuRoot();

 private:
  bool IsHandSpawned() const;
  Routine AwaitScreen(MainMenu::ScreenType _screenType, Callback<> _onScreenOpened);

  TutorialsCategory trackingCategory;
  std::string_view trackingName;
  Ref<Duvodoved::TutorialHand> tutorialHandPrefab;
  Ref<Duvodoved::TutorialHand> spawnedHand;
  RoutineHandle delayedPointing;
  std::vector<Ref<ButtonBase>> deactivatedButtons;  // Pooled ones may have been destroyed since.
  BOOST_DESCRIBE_CLASS(MainMenuTutorialBase, (TutorialBase), (), (), (tutorialHandPrefab))
};

}  // namespace Prototypes::Tutorial
