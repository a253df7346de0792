/*
 * Runs the login dialog. A click on the button checks both fields, hands them to the snapshot
 * controller and waits for the answer, which ends in a message and, on success, in LoggedInEvent
 * and a delayed hide. The form listens to the controller's not-authenticated event just while it
 * is enabled, so it cannot be opened by that event.
 */
#include "sdk/devtools/pages/saved_data/login_form.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "platform/text/strings.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/devtools/snapshots/service_responses.h"

namespace sdk {
namespace {

using enum LoginForm::Message::Type;

constexpr double SUCCESS_SHOWN_SECONDS = 0.5;

}  // namespace

void LoginForm::Show(const std::optional<Message>& _message) {
  if (_message) SetInfoText(*_message);
  // Activating a hidden form runs OnEnable, which resets the info text; on an active form the text
  // set above stays.
  GetObject().SetActive(true);
}

bool LoginForm::ValidateInput(std::string_view _username, std::string_view _password) {
  return !platform::IsBlank(_username) && !platform::IsBlank(_password);
}

void LoginForm::OnCreate() {
  password_input->SetMasked(true);
  login_button->OnClick.Add(this, &LoginForm::OnSubmitForm);
}

void LoginForm::OnEnable() {
  GameSnapshotController::NotAuthenticatedActionEvent.Add(this, &LoginForm::OnNotAuthenticatedAction);
  ResetInputFields();
  ResetInfoText();
}

void LoginForm::OnDisable() {
  GameSnapshotController::NotAuthenticatedActionEvent.Remove(this);
  ResetInputFields();
  ResetInfoText();
}

void LoginForm::OnSubmitForm() {
  const std::string& username = username_input->GetText();
  const std::string& password = password_input->GetText();
  if (!ValidateInput(username, password)) return SetInfoText({"Username/password cannot be empty.", Error});
  SetInfoText({"Authenticating...", Info});
  GameSnapshotController::Authenticate(username, password, {this, &LoginForm::OnAnswered});
}

void LoginForm::OnAnswered(const std::optional<LoginResponse>& _answer) {
  // An empty optional means that no answer came. What was typed is kept, so the user can press the
  // button again.
  if (!_answer) {
    SetInfoText({"Failed communicating with server.", Error});
  } else if (_answer->status == ResponseCodes::STATUS_SUCCESS) {
    SetInfoText({"Authenticated successfully.", Success});
    LoggedInEvent.Raise();
    // The listeners of LoggedInEvent run while the form is still active; it hides half a second of
    // real time later, so that the message can be read.
    WhenDone(RealTimeDelay(SUCCESS_SHOWN_SECONDS), engine::Callback<>(this, [this] { GetObject().SetActive(false); }));
  } else if (_answer->status == ResponseCodes::STATUS_FAILED) {
    SetInfoText({"Authentication failed.", Error});
    // Clears both fields but not the message, which has its own reset.
    ResetInputFields();
  } else {
    SetInfoText({"Unhandled response from server.", Error});
    engine::Log::Warning("Unhandled login response with status: " + _answer->status);
  }
}

void LoginForm::SetInfoText(const Message& _message) {
  info_message->SetColor(_message.GetTextColor());
  info_message->SetText(_message.text);
}

void LoginForm::ResetInputFields() {
  password_input->SetText("");
  username_input->SetText("");
}

}  // namespace sdk
