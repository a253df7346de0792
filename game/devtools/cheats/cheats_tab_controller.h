#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/prices/price_data.h"
#include "game/framework/ui/buttons/button_base.h"

namespace Prototypes::Duvodoved::Debugger {

// Stands for an amount of a currency.
class CurrencyButton : public ButtonBase {
 public:
  CurrencyType GetCurrencyType() const { return currencyType; }
  int GetAmount() const { return amount; }

 private:
  CurrencyType currencyType = CurrencyType::Coins;
  int amount = 0;
  BOOST_DESCRIBE_CLASS(CurrencyButton, (ButtonBase), (), (), (currencyType, amount))
};

// Shows whether something is on.
class StatusButton : public ButtonBase {
 public:
  void SetState(bool _turnedOn) const;

 private:
  Sprite turnedOnImage;
  Sprite turnedOffImage;
  Ref<Label> statusText;
  Ref<Image> imageRenderer;
  BOOST_DESCRIBE_CLASS(StatusButton, (ButtonBase), (), (), (turnedOnImage, turnedOffImage, statusText, imageRenderer))
};

// The cheats page: the debug mode, gifts of currency, and winning the running stage at once.
class CheatsTabController : public Component {
 private:
  void OnCreate() override;
  void OnEnable() override { UpdateDebugModeButtonState(); }

  void DebugModeButtonClicked();
  void CompleteStageButtonClicked();
  void UpdateDebugModeButtonState() const;

  Ref<StatusButton> debugModeButton;
  Ref<ButtonBase> completeStageButton;
  BOOST_DESCRIBE_CLASS(CheatsTabController, (Component), (), (), (debugModeButton, completeStageButton))
};

}  // namespace Prototypes::Duvodoved::Debugger
