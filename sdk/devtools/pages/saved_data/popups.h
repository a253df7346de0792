#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace engine {
class Button;
class Label;
class TextField;
}  // namespace engine

namespace sdk {

// Asks for a new snapshot's name, and takes only one that a folder can have. Content opens it, and has both of its
// buttons close it.
class CreateSnapshotPopup : public engine::Component {
 public:
  static bool ValidateInput(std::string_view _text);

  // With the text as it was typed.
  engine::Event<const std::string&> ConfirmedEvent;
  engine::Event<> CanceledEvent;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnInputChanged(const std::string& _input_text);
  void OnConfirmed() { ConfirmedEvent.Raise(input_text); }
  void OnCanceled() { CanceledEvent.Raise(); }

  engine::Ref<engine::Button> cancel_button;
  engine::Ref<engine::Button> confirm_button;
  engine::Ref<engine::TextField> input_field;
  std::string input_text;
  BOOST_DESCRIBE_CLASS(CreateSnapshotPopup, (engine::Component), (), (), (cancel_button, confirm_button, input_field))
};

// A question with two buttons. Either one hides it.
class ConfirmationDialogPopup : public engine::Component {
 public:
  void Present(std::string _label = "Are you sure?", std::string _cancel_label = "Cancel",
               std::string _confirm_label = "Ok", engine::Callback<> _on_cancel = {},
               engine::Callback<> _on_confirm = {});
  void Cancel() { Answer(on_cancel); }
  void Confirm() { Answer(on_confirm); }

 private:
  void OnCreate() override;
  void Answer(engine::Callback<>& _action);

  engine::Ref<engine::Label> label;
  engine::Ref<engine::Label> cancel_label;
  engine::Ref<engine::Label> confirm_label;
  engine::Ref<engine::Button> cancel_button;
  engine::Ref<engine::Button> confirm_button;
  engine::Callback<> on_cancel;
  engine::Callback<> on_confirm;
  BOOST_DESCRIBE_CLASS(ConfirmationDialogPopup, (engine::Component), (), (),
                       (label, cancel_label, confirm_label, cancel_button, confirm_button))
};

}  // namespace sdk
