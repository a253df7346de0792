/*
 * Runs the adult check from click to outcome. A lock's button calls Show, which remembers the lock
 * and asks a sum; an answer or the close button then leads to Finish, which raises the matching
 * event on that lock and hides the gate.
 */
#include "sdk/core/privacy/parental_gate.h"

#include <set>

#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace sdk {
namespace {

engine::Label& LabelOf(const engine::Button& _button) {
  return *_button.GetComponentInChildren<engine::Label>(engine::Search::IncludeInactive);
}

}  // namespace

void ParentalGateButtonLock::OnCreate() {
  const auto button = GetComponent<engine::Button>();
  if (button && gate) button->OnClick.Add(this, [this] { gate->Show(this); });
}

void ParentalGate::OnCreate() {
  for (const engine::Ref<engine::Button>& button : answersObj)
    button->OnClick.Add(this, [this, button] { SubmitAnswer(*button); });
  if (closeButton) closeButton->OnClick.Add(this, &ParentalGate::Close);
}

void ParentalGate::OnFirstFrame() {
  // Show may already have run before the first frame; hiding then would close a question that was
  // just asked.
  if (!lockObj) Hide();
}

// A critically damped spring towards full size, solved exactly so that a long frame cannot make it overshoot.
void ParentalGate::OnUpdate() {
  const float seconds = engine::Time::RealDelta();
  const float stiffness = 2 / std::max(smoothTime, 0.0001f);
  // From rest at scale 0 with smoothTime 0.1, stiffness is 20. After 0.1 seconds drift is -2 and
  // decay about 0.135, so scale is 1 - 3 * 0.135, about 0.59.
  const float gap = scale - 1;
  const float drift = (velocity + stiffness * gap) * seconds;
  const float decay = std::exp(-stiffness * seconds);
  scale = 1 + (gap + drift) * decay;
  velocity = (velocity - stiffness * drift) * decay;
  GetTransform().SetLocalScale(engine::Vec3(scale));
}

void ParentalGate::Show(engine::Ref<ParentalGateButtonLock> _lock) {
  lockObj = _lock;
  if (!parentalGateOn) return Finish(&ParentalGateButtonLock::onCorrectAnswer);
  scale = 0;
  GetTransform().SetLocalScale(engine::Vec3(0));
  childrenObj->SetActive(true);
  AskQuestion();
}

void ParentalGate::AskQuestion() {
  const auto addend = [&] { return engine::ServiceRandom::Range(min, std::max(min, max)); };
  const int val1 = addend();
  const int val2 = addend();
  result = val1 + val2;
  questionObj->SetText(fmt::format("{} {} + {} = ?", questionText, val1, val2));

  // Addends from 1 to 8 give the sums 2 to 16, which is 15 distinct values, or 2 * 8 - 1. Without
  // this cap the loop below would never end when there are more buttons than sums.
  const size_t possibleSums = 2 * std::max(max - min, 1) - 1;
  std::set<int> answers = {result};
  while (answers.size() < std::min(answersObj.size(), possibleSums)) answers.insert(addend() + addend());

  // The set yields its sums in ascending order without duplicates, so exactly one button is right
  // and its position varies with the wrong sums drawn.
  auto answer = answers.begin();
  for (const engine::Ref<engine::Button>& button : answersObj) {
    button->GetObject().SetActive(answer != answers.end());
    if (answer != answers.end()) LabelOf(*button).SetText(std::to_string(*answer++));
  }
}

void ParentalGate::SubmitAnswer(const engine::Button& _button) {
  // Compares texts, so a label must show the bare number that AskQuestion wrote, with nothing
  // added.
  const bool isRight = LabelOf(_button).GetText() == std::to_string(result);
  Finish(isRight ? &ParentalGateButtonLock::onCorrectAnswer : &ParentalGateButtonLock::onWrongAnswer);
}

void ParentalGate::Finish(WiredEvent ParentalGateButtonLock::*_outcome) {
  if (lockObj) (*lockObj.*_outcome).Invoke();
  Hide();
}

}  // namespace sdk
