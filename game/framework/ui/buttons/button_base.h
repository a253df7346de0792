#pragma once

#include <string>

#include "engine/audio/audio_names.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/data/data_holder.h"

namespace Prototypes {

// Greys a button out and back by tinting all its active images and labels, or only the listed ones, and locking it.
// The grey is light, since the lock darkens it too: pictures on bright frames stay pictures. Activating makes them
// white, not their authored colour, so a button with coloured parts must list the others; of the parts that are not
// listed, it also whitens the hidden ones that are still grey.
class ButtonDeactivator {
 public:
  static constexpr Color ACTIVE_BUTTON_COLOR{1, 1, 1, 1};
  static constexpr Color DEACTIVATED_BUTTON_COLOR{0.85f, 0.85f, 0.9f, 1};

  void ActivateButton(Button& _button) const;
  void DeactivateButton(Button& _button) const;
  void SetColorToButton(Button& _button, const Color& _color) const;

 private:
  bool setColorChangeImages = false;
  NestedArray<Ref<Image>> colorChangeImages;
  bool setColorChangeTexts = false;
  NestedArray<Ref<Label>> colorChangeText;
  BOOST_DESCRIBE_CLASS(ButtonDeactivator, (), (), (),
                       (setColorChangeImages, colorChangeImages, setColorChangeTexts, colorChangeText))
};

// The game's button: an engine button with a click sound, an identifier and a greyed-out state.
class ButtonBase : public Component {
 public:
  // Finds the engine button and listens to it. A button that has never been active has not done so yet.
  void TryInit();

  void ActivateButton() { SetInteractive(true); }
  void DeactivateButton() { SetInteractive(false); }
  // False until it has been initialised.
  bool IsInteractive() const { return isInteractive; }

  const std::string& GetIdentifier() const { return identifier; }
  // Empty when there is none on or below the object.
  Ref<Button> GetButton() const;

  // Without the sound.
  void InvokeOnClick() { OnClick.Raise(*this); }

  Event<ButtonBase&> OnClick;
  Event<ButtonBase&, bool> InteractableStateChanged;

 protected:
  void OnCreate() override { TryInit(); }
  virtual void ButtonClicked();

  std::string identifier;
  Ref<Button> button;
  AudioEvent clickSFX;
  ButtonDeactivator buttonDeactivator;

 private:
  void SetInteractive(bool _interactive);

  bool isInitialized = false;
  bool isInteractive = false;
  BOOST_DESCRIBE_CLASS(ButtonBase, (Component), (), (identifier, button, clickSFX, buttonDeactivator), ())
};

}  // namespace Prototypes
