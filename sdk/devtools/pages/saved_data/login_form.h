#pragma once

#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace engine {
class Button;
class Label;
class TextField;
}  // namespace engine

namespace sdk {

// The login to the snapshot web service. It forgets what was typed whenever it appears or goes, and once it has gone it
// does not come back by itself.
class LoginForm : public engine::Component {
 public:
  using Message = GameSnapshotController::Message;

  // The message survives only on a form that is already visible.
  void Show(const std::optional<Message>& _message = std::nullopt);
  static bool ValidateInput(std::string_view _username, std::string_view _password);

  engine::Event<> LoggedInEvent;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnNotAuthenticatedAction(const Message& _message) { Show(_message); }
  void OnSubmitForm();
  void OnAnswered(const std::optional<LoginResponse>& _answer);
  void SetInfoText(const Message& _message);
  void ResetInfoText() { SetInfoText({}); }
  void ResetInputFields();

  engine::Ref<engine::TextField> username_input;
  engine::Ref<engine::TextField> password_input;
  engine::Ref<engine::Button> login_button;
  engine::Ref<engine::Label> info_message;
  BOOST_DESCRIBE_CLASS(LoginForm, (engine::Component), (), (),
                       (username_input, password_input, login_button, info_message))
};

}  // namespace sdk
