/*
 * Two dialogs that turn clicks into events or callbacks. The first mirrors each edit into
 * input_text and enables its confirm button only while the trimmed text is a valid folder name.
 * The second is reused for different questions: each one brings its own texts and callbacks.
 */
#include "sdk/devtools/pages/saved_data/popups.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "platform/text/strings.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace sdk {

bool CreateSnapshotPopup::ValidateInput(std::string_view _text) {
  return GameSnapshotController::IsFolderName(platform::TrimView(_text));
}

void CreateSnapshotPopup::OnCreate() {
  input_field->OnValueChanged.Add(this, &CreateSnapshotPopup::OnInputChanged);
  confirm_button->OnClick.Add(this, &CreateSnapshotPopup::OnConfirmed);
  cancel_button->OnClick.Add(this, &CreateSnapshotPopup::OnCanceled);
}

// A name left over from the last time would make it too easy to replace that snapshot.
void CreateSnapshotPopup::OnEnable() {
  input_field->SetTextWithoutNotify("");
  // The silent setter raises no event, so the handler is called by hand to bring input_text and
  // the button into line.
  OnInputChanged("");
}

void CreateSnapshotPopup::OnInputChanged(const std::string& _input_text) {
  input_text = _input_text;
  confirm_button->SetInteractable(ValidateInput(input_text));
}

void ConfirmationDialogPopup::OnCreate() {
  cancel_button->OnClick.Add(this, &ConfirmationDialogPopup::Cancel);
  confirm_button->OnClick.Add(this, &ConfirmationDialogPopup::Confirm);
}

void ConfirmationDialogPopup::Present(std::string _label, std::string _cancel_label, std::string _confirm_label,
                                      engine::Callback<> _on_cancel, engine::Callback<> _on_confirm) {
  label->SetText(std::move(_label));
  cancel_label->SetText(std::move(_cancel_label));
  confirm_label->SetText(std::move(_confirm_label));
  GetObject().SetActive(true);
  // Both callbacks are replaced each time, so those of a question that was never answered are
  // dropped without running.
  on_cancel = std::move(_on_cancel);
  on_confirm = std::move(_on_confirm);
}

void ConfirmationDialogPopup::Answer(engine::Callback<>& _action) {
  // Emptying the member first means that a callback runs once at most, and it runs while the popup
  // is still active.
  std::exchange(_action, nullptr)();
  GetObject().SetActive(false);
}

}  // namespace sdk
