/*
 * Runs a menu tutorial as a chain of guided taps: ClickButton points the hand at one button,
 * switches it on and calls back after the tap, and SelectScreen adds the wait for the tapped tab
 * to open. The methods share deactivatedButtons: what DeactivateButton switches off is remembered
 * there, and both forms of ActivateUIButtons give back only what is on that list. A derived class
 * starts in RunTutorial, spawns the hand before any step that points with it, and switches the
 * buttons back on itself before calling CompleteTutorial.
 */
#include "game/meta/tutorials/main_menu_tutorial_base.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/time/wait_and_do.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/popups/popups_background.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/screens/bottom_bar.h"
#include "game/meta/notifications/notification_manager.h"
#include "game/run/tutorials/tutorial_hand.h"

namespace Prototypes::Tutorial {

using MainMenu::MainMenuManager;
using MainMenu::ScreenType;

namespace {

// How long after its slide a tab may take to open before the tutorial stops waiting for it.
constexpr float SCREEN_OPENING_LIMIT = 3;

}  // namespace

void MainMenuTutorialBase::StartTutorial(Callback<TutorialBase&> _onComplete) {
  const auto start = [this, _onComplete] {
    SetNotificationsState(false);
    TutorialBase::StartTutorial(_onComplete);
    TrackTutorialEvent(fmt::format("{}Started", trackingName));
    RunTutorial();
  };
  WaitAndDo::Instance().Wait(0, {this, start});
}

void MainMenuTutorialBase::CompleteTutorial() {
  TrackTutorialEvent(fmt::format("{}Completed", trackingName));
  if (spawnedHand) spawnedHand->GetObject().Destroy();
  SetNotificationsState(true);
  TutorialBase::CompleteTutorial();
}

void MainMenuTutorialBase::TrackTutorialEvent(std::string _action) const {
  AnalyticsManager::GetTracker<TutorialsTracker>().TrackEvent(trackingCategory, std::move(_action));
}

// Call it once per tutorial: CompleteTutorial destroys just the hand held in spawnedHand, and a
// second call would lose track of the first.
void MainMenuTutorialBase::SpawnTutorialArrow(Transform& _parent) { spawnedHand = Clone(tutorialHandPrefab, _parent); }

bool MainMenuTutorialBase::IsHandSpawned() const {
  // Without a hand, the methods that move or turn it log this and do nothing, while the taps
  // themselves still work.
  if (!spawnedHand) Logger::LogError("Tutorial arrow not spawned!");
  return static_cast<bool>(spawnedHand);
}

void MainMenuTutorialBase::SetTurialArrowOnScreenState(bool _onScreen) const {
  if (IsHandSpawned()) spawnedHand->GetObject().SetActive(_onScreen);
}

void MainMenuTutorialBase::SetTutorialArrowPosition(Transform& _target) const {
  if (IsHandSpawned()) spawnedHand->ClickOnTarget(_target);
}

void MainMenuTutorialBase::PointAt(Transform& _target) const {
  SetTutorialArrowPosition(_target);
  SetTurialArrowOnScreenState(true);
}

void MainMenuTutorialBase::SetTutorialHandDirection(Direction _direction) const {
  if ((_direction != Direction::Left && _direction != Direction::Right) || !IsHandSpawned()) return;
  Vec3 scale = spawnedHand->GetTransform().GetLocalScale();
  // copysign keeps the size and sets only the sign, so repeating a direction changes nothing: 1.2
  // becomes -1.2 for Left, stays -1.2 for Left again and returns to 1.2 for Right.
  scale.x = std::copysign(scale.x, _direction == Direction::Left ? -1.0f : 1.0f);
  spawnedHand->GetTransform().SetLocalScale(scale);
}

void MainMenuTutorialBase::SetTutorialHandHorizontal(bool _horizontal) const {
  if (!IsHandSpawned()) return;
  Transform& finger = spawnedHand->GetHandGraphicsTransform();
  Vec3 angles = ToEuler(finger.GetLocalRotation());
  angles.z = _horizontal ? 45 : 0;
  finger.SetLocalRotation(Euler(angles));
}

void MainMenuTutorialBase::ClickButton(ButtonBase& _button, Callback<> _onComplete, float _handDelay) {
  const Ref<ButtonBase> button = _button;
  if (_handDelay > 0) {
    delayedPointing =
        WaitAndDo::Instance().Wait(_handDelay, {this, [this, button] { PointAt(button->GetTransform()); }});
  } else {
    PointAt(_button.GetTransform());
  }
  const auto tapped = [this, button, _onComplete] {
    // A tap can come before the delayed hand. With a delay of 0.5 and a tap at 0.2, the hand would
    // otherwise appear at 0.5 for a step that is already over.
    delayedPointing.Stop();
    SetTurialArrowOnScreenState(false);
    DeactivateButton(*button);
    _onComplete();
  };
  AwaitClick(_button, {this, tapped});
  // This takes the button off deactivatedButtons; the tap puts it back through DeactivateButton.
  ActivateButton(_button, true);
}

void MainMenuTutorialBase::AwaitClick(ButtonBase& _button, Callback<> _onClick) {
  // The listener goes before the callback runs, so a callback that listens to the same button
  // again under this owner keeps its new listener.
  _button.OnClick.Add(this, [this, _onClick](ButtonBase& _clicked) {
    _clicked.OnClick.Remove(this);
    _onClick();
  });
}

void MainMenuTutorialBase::SelectScreen(ScreenType _screenType, Callback<> _onScreenOpened) {
  const auto bottomBar = MainMenuManager::UIManager().GetBottomBar()->GetComponent<MainMenu::BottomBar>();
  ClickButton(*bottomBar->GetButtonByScreenType(_screenType),
              {this, [=, this] { StartRoutine(AwaitScreen(_screenType, _onScreenOpened)); }});
}

Routine MainMenuTutorialBase::AwaitScreen(ScreenType _screenType, Callback<> _onScreenOpened) {
  // The new tab's buttons have not been switched off yet, and a tap on one would leave the tutorial behind.
  const Ref<Object> blocker = Object::CreateUi("TutorialBlocker", GetMenuRoot());
  // Fully transparent, so the menu looks unchanged while the image lies over it.
  blocker->AddComponent<Image>().SetColor({0, 0, 0, 0});

  co_await Wait::Seconds(MainMenuManager::GetChangeScreenAnimationTime());
  // Counted from the end of the slide: a slide of 0.5 that begins at 10 is given up at 13.5.
  const Duration giveUpAt = Time::Now() + SCREEN_OPENING_LIMIT;
  while (MainMenuManager::Instance()->GetActiveScreen() != _screenType) {
    if (Time::Now() >= giveUpAt) {
      // Rather a tutorial left unfinished, which starts afresh on the next visit, than a menu that takes no tap.
      Logger::LogError(fmt::format("Tutorial: the {} tab did not open; the tutorial gives the menu back",
                                   boost::describe::enum_to_string(_screenType, "?")));
      blocker->Destroy();
      ActivateUIButtons();
      SetNotificationsState(true);
      co_return;
    }
    co_await Wait::NextFrame();
  }
  // Goes before the callback, since the next step needs its button within reach.
  blocker->Destroy();
  _onScreenOpened();
}

void MainMenuTutorialBase::ClickOnStartGameplayButton(Callback<> _onComplete) {
  const auto play = TryGetButtonByIdentifier(MainMenu::ButtonsIdentifiers::LOBBY_GAMEPLAY_START_BUTTON_IDENTIFIER);
  // If the button is not found, nothing happens and _onComplete is not called.
  if (play) ClickButton(*play, std::move(_onComplete));
}

void MainMenuTutorialBase::DeactivateUIButtons(Ref<Transform> _parent) {
  const Transform& root = _parent ? *_parent : GetMenuRoot();
  for (const Ref<ButtonBase>& button : root.GetComponentsInChildren<ButtonBase>()) DeactivateButton(*button);
}

void MainMenuTutorialBase::DeactivateButton(ButtonBase& _button) {
  _button.DeactivateButton();
  // One entry per button, even when overlapping calls to DeactivateUIButtons reach it twice.
  if (std::ranges::count(deactivatedButtons, Ref<ButtonBase>(_button)) == 0) deactivatedButtons.push_back(_button);
}

void MainMenuTutorialBase::ActivateButton(ButtonBase& _button, bool _removeFromDeactivatedButtonsArray) {
  _button.ActivateButton();
  // A button that stays on the list is switched on again by a later ActivateUIButtons.
  if (_removeFromDeactivatedButtonsArray) std::erase(deactivatedButtons, Ref<ButtonBase>(_button));
}

void MainMenuTutorialBase::ActivateUIButtons() {
  // The exchange empties the list, so a second call in a row finds nothing to switch on.
  for (const Ref<ButtonBase>& button : std::exchange(deactivatedButtons, {})) {
    if (button) button->ActivateButton();
  }
}

void MainMenuTutorialBase::ActivateUIButtons(const Transform& _parent) {
  for (const Ref<ButtonBase>& button : _parent.GetComponentsInChildren<ButtonBase>()) {
    // With A and B on the list and B and C under the parent, B is switched on, A stays listed, and
    // C, which the tutorial did not switch off, is left as it is.
    if (std::erase(deactivatedButtons, button) > 0) button->ActivateButton();
  }
}

void MainMenuTutorialBase::SetPopupsBackgroundClickDetectionState(bool _enabled) {
  GlobalUIManager::Instance()->GetPopupsBackground().SetClicksDetectorState(_enabled);
}

void MainMenuTutorialBase::SetNotificationsState(bool _shown) {
  Notifications::NotificationManager& badges = *Notifications::NotificationManager::Instance();
  _shown ? badges.ShowNotifications() : badges.HideNotifications();
}

Ref<ButtonBase> MainMenuTutorialBase::TryGetButtonByIdentifier(std::string_view _identifier) {
  return MainMenuManager::UIManager().TryGetButtonByIdentifier(_identifier);
}

Transform& MainMenuTutorialBase::GetMenuRoot() { return MainMenuManager::UIManager().GetTransform(); }

}  // namespace Prototypes::Tutorial
