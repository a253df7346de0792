/*
 * Offers to go on with a saved run and reports the choice as one bool. TryOffer packs both answers
 * into settings and has the menu show the popup; the popup keeps a copy, and both buttons go
 * through Answer.
 */
#include "game/run/resume/continue_offer.h"

#include "engine/ui/controls/button.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/run/resume/stage_progress_saver.h"

namespace Prototypes::Duvodoved::MainMenu {

using Gameplay::StageProgressSaver;

void ContinueStagePopup::ShowPopup(const SettingsBase& _settings) {
  MainMenuPopup::ShowPopup(_settings);
  isOpen = true;
  if (const auto* converted = TryConvertToSettings<ContinueStagePopupSettings>(_settings)) settings = *converted;
}

void ContinueStagePopup::OnCreate() {
  MainMenuPopup::OnCreate();
  // The settings are read at the click, not here, so buttons hooked up once still use the
  // callbacks of the latest showing.
  confirmationButton->OnClick.Add(this, [this] { Answer(settings.ConfirmClicked); });
  cancelButton->OnClick.Add(this, [this] { Answer(settings.CancelClicked); });
}

void ContinueStagePopup::Answer(Callback<> _answer) {
  // The first click clears the flag, so a second one, on either button, is dropped.
  if (!std::exchange(isOpen, false)) return;
  HidePopup();
  _answer();
}

void ContinuePreviousStageHandler::TryOffer(Prototypes::MainMenu::MainMenuUI& _ui,
                                            Callback<bool> _continuePreviousStage) {
  if (!StageProgressSaver::ContainsProgressSave()) return _continuePreviousStage(false);

  ContinueStagePopupSettings settings;
  settings.ConfirmClicked = {_ui, [_continuePreviousStage] { _continuePreviousStage(true); }};
  settings.CancelClicked = {_ui, [_continuePreviousStage] {
                              // Cleared before the callback, so that whatever it starts no longer
                              // finds the save.
                              StageProgressSaver::ClearProgressSave();
                              _continuePreviousStage(false);
                            }};
  _ui.ShowContinueStagePopup(settings);
}

}  // namespace Prototypes::Duvodoved::MainMenu
