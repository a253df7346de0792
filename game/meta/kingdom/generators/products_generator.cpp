/*
 * Works out how much a generator has made from one saved value, the time at which it started. The
 * presence of the key in the save means that it is running, and the amount is the whole minutes
 * since then times the rate, cut at the cap. Giving the products leaves the key alone, so a
 * collection needs TryRestartGeneration after GiveProducts, or the same amount could be given
 * again.
 */
#include "game/meta/kingdom/generators/products_generator.h"

#include <limits>

#include "game/framework/save/save_manager.h"
#include "game/menu/currency/currency_manager.h"
#include "game/meta/kingdom/data/kingdom_saver.h"
#include "platform/time/clock.h"

namespace Prototypes::Kingdom {

using Currency::CurrencyManager;
using platform::Clock;
using platform::DateTime;

bool ProductsGenerator::IsGenerationInProgress() const { return SaveManager::HasKey(GetGenerationStartTimeSaveKey()); }

void ProductsGenerator::TryStartGeneration() const {
  // A start that is already saved is kept, so calling this at each launch does not lose what was
  // made while the game was closed.
  if (IsGenerationAllowed() && !IsGenerationInProgress()) StartGeneration();
}

void ProductsGenerator::StartGeneration() const { SaveGenerationStartTime(Clock::LocalNow()); }

void ProductsGenerator::TryRestartGeneration() const {
  // The key must go first, since TryStartGeneration leaves a running generator as it is.
  RemoveGenerationStartTimeFromSaveData();
  TryStartGeneration();
}

void ProductsGenerator::SetMaxGeneratedAmount() const {
  // At 0.5 a minute a day gives 0.5 * 1440 = 720, so a cap of 500 is reached and a cap of 1000 is
  // not.
  if (IsGenerating()) SaveGenerationStartTime(Clock::LocalNow().AddDays(-1));
}

int ProductsGenerator::GetGeneratedAmount() const {
  if (!IsGenerating()) {
    Logger::LogError(uniqueIdentifier + " can't return generated amount, generator not generating");
    return 0;
  }
  // Read before the current time, because its fallbacks return the current time and should not
  // come out later than now.
  const DateTime start = GetGenerationStartTime();
  const DateTime now = Clock::LocalNow();
  if (now < start) {
    Logger::LogError(
        uniqueIdentifier +
        " generation start time is bigger than a current time it's can't be happening, removing it from save data");
    RemoveGenerationStartTimeFromSaveData();
    return 0;
  }
  // 7 minutes and 59 seconds count as 7, and at 0.5 a minute the 3.5 is cut to 3.
  const auto minutes = static_cast<float>((now - start).Ticks() / platform::TimeSpan::TICKS_PER_MINUTE);
  const float amount = std::max(amountPerMinute * minutes, 0.0f);
  // Compared before it is cut to an int, which it may not fit.
  return amount < GetMaxProductsAmount() ? static_cast<int>(amount) : maxProductsAmount;
}

float ProductsGenerator::GetMinutesUntilGeneratorIsFull() const {
  const float missing = GetMaxProductsAmount() - static_cast<float>(GetGeneratedAmount());
  if (missing < 1) return 0;
  // With a cap of 100, 40 made and 0.5 a minute, 60 / 0.5 gives 120 minutes.
  if (amountPerMinute > 0) return missing / amountPerMinute;
  Logger::LogError(uniqueIdentifier + " makes nothing, so it will never be full");
  return std::numeric_limits<float>::infinity();
}

void ProductsGenerator::SaveGenerationStartTime(DateTime _start) const {
  SaveManager::SetDateTime(GetGenerationStartTimeSaveKey(), _start);
}

DateTime ProductsGenerator::GetGenerationStartTime() const {
  if (!IsGenerationInProgress()) {
    Logger::LogError(uniqueIdentifier + " can't return generation start time, generation not started");
    return Clock::LocalNow();
  }
  if (const auto start = DateTime::TryParse(SaveManager::GetString(GetGenerationStartTimeSaveKey()))) return *start;
  Logger::LogError("Failed to parse saved time from SaveManager " + uniqueIdentifier);
  // Only a collection would replace the text, and there would never be anything to collect.
  StartGeneration();
  return Clock::LocalNow();
}

void ProductsGenerator::RemoveGenerationStartTimeFromSaveData() const {
  SaveManager::ClearKey(GetGenerationStartTimeSaveKey());
}

Sprite CurrencyGenerator::GetProductIcon() const { return CurrencyManager::GetCurrencyIcon(currencyType); }

void CurrencyGenerator::GiveProducts() const { CurrencyManager::AddCurrency(currencyType, GetGeneratedAmount()); }

bool CurrencyGenerator::IsGenerationAllowed() const {
  // The saved state counts, not the one on the screen, so a restoration must be saved before its
  // generators are started.
  return KingdomSaver::GetHouseState(restoredHouseRequired) == HouseState::Restored;
}

}  // namespace Prototypes::Kingdom
