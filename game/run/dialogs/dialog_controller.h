#pragma once

#include <string>
#include <vector>

#include "game/framework/foundation.h"

namespace engine {
class Label;
}  // namespace engine

namespace Prototypes::Dialogs {

class DialogCharacterAppearAnimation;
class DialogPanelAppearAnimation;
class TypingAnimation;

// A character who slides in and speaks. A tap anywhere finishes the sentence that is being typed, or brings the next.
// It pauses nothing itself and plays on through a pause.
class DialogController : public Component {
 public:
  // The completion comes as the character starts to leave.
  void StartDialog(Callback<> _onCompleted);

 private:
  void OnUpdate() override;
  void Appeared();
  void TryShowNextSentence();
  void EndDialog();

  std::vector<std::string> dialogsSentences;
  Ref<Object> graphics;
  Ref<Label> sentencesText;
  Ref<TypingAnimation> typingAnimation;
  Ref<DialogPanelAppearAnimation> panelAppearAnimation;
  Ref<DialogCharacterAppearAnimation> characterAppearAnimation;
  int currentSentenceIndex = -1;
  Callback<> onDialogCompleted;
  bool isDialogWorking = false;
  bool isAppearing = false;
  BOOST_DESCRIBE_CLASS(DialogController, (Component), (), (),
                       (dialogsSentences, graphics, sentencesText, typingAnimation, panelAppearAnimation,
                        characterAppearAnimation))
};

}  // namespace Prototypes::Dialogs
