/*
 * Runs a dialog from the slide-in to the last sentence. StartDialog brings in the character, then
 * the panel, and then Appeared asks for the first sentence. From there OnUpdate passes new touches
 * to TryShowNextSentence until EndDialog.
 */
#include "game/run/dialogs/dialog_controller.h"

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/run/dialogs/dialog_animations.h"
#include "game/run/dialogs/typing_animation.h"

namespace Prototypes::Dialogs {

void DialogController::StartDialog(Callback<> _onCompleted) {
  onDialogCompleted = std::move(_onCompleted);
  isDialogWorking = isAppearing = true;
  // Otherwise the last sentence of an earlier dialog would show while the panel grows.
  sentencesText->SetText({});
  graphics->SetActive(true);
  const auto showPanel = [this] { panelAppearAnimation->PlayAppearAnimation({this, &DialogController::Appeared}); };
  characterAppearAnimation->PlayShowAnimation({this, showPanel});
}

void DialogController::OnUpdate() {
  if (isDialogWorking && !isAppearing && Input::GetNewTouch()) TryShowNextSentence();
}

void DialogController::Appeared() {
  isAppearing = false;
  // The index is raised before it is used, so the first sentence is number 0.
  currentSentenceIndex = -1;
  TryShowNextSentence();
}

void DialogController::TryShowNextSentence() {
  if (typingAnimation->IsTyping()) return typingAnimation->StopTextAnimation();
  if (++currentSentenceIndex >= std::ssize(dialogsSentences)) return EndDialog();
  typingAnimation->Type(dialogsSentences[currentSentenceIndex], *sentencesText, false);
}

void DialogController::EndDialog() {
  characterAppearAnimation->PlayHideAnimation({this, [this] { graphics->SetActive(false); }});
  isDialogWorking = false;
  panelAppearAnimation->PlayHideAnimation();
  // This comes last, as a completion that starts another dialog would otherwise have its
  // isDialogWorking cleared.
  onDialogCompleted();
}

}  // namespace Prototypes::Dialogs
