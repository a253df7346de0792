#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/core/ui/wired_event.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace sdk {

class ParentalGate;

// Stands for one action that is meant for adults, and says what follows each outcome of the gate. With a gate named, a
// click on the button of its own object opens that gate.
class ParentalGateButtonLock : public engine::Component {
 public:
  WiredEvent onCorrectAnswer;
  WiredEvent onWrongAnswer;
  WiredEvent onClose;

 private:
  void OnCreate() override;

  engine::Ref<ParentalGate> gate;
  BOOST_DESCRIBE_CLASS(ParentalGateButtonLock, (engine::Component), (onCorrectAnswer, onWrongAnswer, onClose), (),
                       (gate))
};

// Asks for the sum of two numbers before an action that is meant for adults. It hides after any answer, and each
// showing has a new question.
class ParentalGate : public engine::Component {
 public:
  void Show(engine::Ref<ParentalGateButtonLock> _lock);
  void SubmitAnswer(const engine::Button& _button);
  void Close() { Finish(&ParentalGateButtonLock::onClose); }
  void Hide() { childrenObj->SetActive(false); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

  void AskQuestion();
  void Finish(WiredEvent ParentalGateButtonLock::*_outcome);

  // When false, every request is let through at once.
  bool parentalGateOn = true;
  std::string questionText = "What is";
  engine::Ref<engine::Label> questionObj;
  engine::Ref<engine::Object> childrenObj;
  // Each has a label below it. Those for which the range has no sum left are hidden.
  std::vector<engine::Ref<engine::Button>> answersObj;
  engine::Ref<engine::Button> closeButton;
  // Each addend is at least `min` and below `max`.
  int min = 1;
  int max = 9;
  // Seconds, of the pop-in.
  float smoothTime = 0.1f;

  engine::Ref<ParentalGateButtonLock> lockObj;
  int result = 0;
  float scale = 0;
  float velocity = 0;
  BOOST_DESCRIBE_CLASS(ParentalGate, (engine::Component), (), (),
                       (parentalGateOn, questionText, questionObj, childrenObj, answersObj, closeButton, min, max,
                        smoothTime))
};

}  // namespace sdk
