#pragma once

#include <string>

#include "game/meta/kingdom/data/kingdom_house_data.h"
#include "platform/time/date_time.h"

namespace Prototypes::Kingdom {

// Makes something by the minute, up to a cap, also while the game is closed. Nothing ticks: the save holds when it
// started, by the device's clock, and the amount is worked out when it is asked for.
class ProductsGenerator : public DataAsset {
 public:
  virtual Sprite GetProductIcon() const = 0;
  // Does not restart it.
  virtual void GiveProducts() const = 0;

  bool IsGenerating() const { return IsGenerationAllowed() && IsGenerationInProgress(); }
  bool IsGenerationInProgress() const;
  void TryStartGeneration() const;
  void TryRestartGeneration() const;
  // As if it had been running for a day.
  void SetMaxGeneratedAmount() const;

  // Whole minutes only. A start that lies in the future stops the generator until the menu is next loaded.
  int GetGeneratedAmount() const;
  float GetMaxProductsAmount() const { return static_cast<float>(maxProductsAmount); }
  // Infinite for one that makes nothing.
  float GetMinutesUntilGeneratorIsFull() const;

  std::string GetGenerationStartTimeSaveKey() const { return uniqueIdentifier + "_save_key"; }

 private:
  virtual bool IsGenerationAllowed() const = 0;

  void StartGeneration() const;
  void SaveGenerationStartTime(platform::DateTime _start) const;
  platform::DateTime GetGenerationStartTime() const;
  void RemoveGenerationStartTimeFromSaveData() const;

  std::string uniqueIdentifier;
  float amountPerMinute = 0;
  int maxProductsAmount = 0;
  BOOST_DESCRIBE_CLASS(ProductsGenerator, (DataAsset), (), (), (uniqueIdentifier, amountPerMinute, maxProductsAmount))
};

// Makes a currency once its house has been restored.
class CurrencyGenerator : public ProductsGenerator {
 public:
  Sprite GetProductIcon() const override;
  void GiveProducts() const override;

 private:
  bool IsGenerationAllowed() const override;

  CurrencyType currencyType{};
  HouseName restoredHouseRequired{};
  BOOST_DESCRIBE_CLASS(CurrencyGenerator, (ProductsGenerator), (), (), (currencyType, restoredHouseRequired))
};

}  // namespace Prototypes::Kingdom
