#pragma once

#include "game/menu/currency/currency_bar.h"

namespace Prototypes::Duvodoved::Gameplay {

// Counts what has been picked up in this run, rather than what is in the wallet.
class CurrencyBarGameplay : public Currency::CurrencyBar {
 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  BOOST_DESCRIBE_CLASS(CurrencyBarGameplay, (CurrencyBar), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
