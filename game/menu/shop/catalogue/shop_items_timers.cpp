/*
 * Keeps a completion time for each shop item in the save and runs a live timer beside it. The
 * controller ties the two together: SetTimer stores the time and starts detection, and when a
 * timer ends, its identifier goes to the listeners, one of which removes the saved entry. Init has
 * to come first, since it loads the saved times and starts their timers again. The times are
 * absolute, so the hours spent outside the game count too.
 */
#include "game/menu/shop/catalogue/shop_items_timers.h"

#include "game/framework/save/save_manager.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace Prototypes::Shop {

using platform::Clock;
using platform::DateTime;

ShopItemsTimersSaver::Timers ShopItemsTimersSaver::Load() {
  const std::vector<std::string> entries = SaveManager::GetStringsArray(SAVE_KEY);
  Timers timers;
  for (const std::string& entry : entries) {
    const std::vector<std::string> pair = platform::Split(entry, std::string{GetKeyValueSeparationSign()});
    if (pair.size() != 2) {
      Logger::LogError("Wrong timer key-value pair loaded! Removing from data");
    } else if (timers.contains(pair[0])) {
      // The first entry of a repeated identifier wins.
      Logger::LogError("Loaded timers already contains this key " + pair[0] + ", removing from save data");
    } else if (const auto completionTime = DateTime::TryParse(pair[1])) {
      timers.emplace(pair[0], *completionTime);
    } else {
      Logger::LogError("Can't convert loaded timers string to DateTime " + pair[1]);
    }
  }
  // Each dropped entry leaves the map one smaller than the list, so unequal sizes mean that the
  // save needs cleaning. Three entries with one repeated identifier give two timers, and those two
  // are written back.
  if (timers.size() != entries.size()) Save(timers);
  return timers;
}

void ShopItemsTimersSaver::Save(const Timers& _timers) {
  std::vector<std::string> entries;
  for (const auto& [identifier, completionTime] : _timers) {
    // The separator must not occur in an identifier: "a~b" would load as three parts and lose its
    // timer.
    entries.push_back(identifier + GetKeyValueSeparationSign() + completionTime.ToString());
  }
  SaveManager::SetStringsArray(SAVE_KEY, entries);
}

void ShopItemsTimersSaver::SetTimer(const std::string& _identifier, DateTime _completionTime) {
  timersDictionary[_identifier] = _completionTime;
  Save(timersDictionary);
}

void ShopItemsTimersSaver::RemoveTimer(const std::string& _identifier) {
  if (timersDictionary.erase(_identifier)) Save(timersDictionary);
}

bool ShopItemsTimersSaver::IsTimerFinished(const std::string& _identifier) const {
  // A missing timer is settled first, because GetCompletionTime would answer with the current time
  // and the strict comparison could then fail. At the exact completion time a timer is not yet
  // finished.
  return !ContainsTimerIdentifier(_identifier) || Clock::LocalNow() > GetCompletionTime(_identifier);
}

DateTime ShopItemsTimersSaver::GetCompletionTime(const std::string& _identifier) const {
  const auto timer = timersDictionary.find(_identifier);
  return timer == timersDictionary.end() ? Clock::LocalNow() : timer->second;
}

void ShopItemsTimersCompleteDetector::StartDetection(const std::string& _identifier, DateTime _completionTime) {
  // A new item gets an empty handle here. For a known one the old timer is stopped before its
  // handle is overwritten, or it would still report the replaced time.
  TimerHandle& timer = workingTimers[_identifier];
  OnCompleteTimerController::StopTimer(timer);
  timer = OnCompleteTimerController::Instance().RunTimer(_completionTime,
                                                         {this, [this, _identifier] { TimerCompleted(_identifier); }});
}

void ShopItemsTimersCompleteDetector::TimerCompleted(const std::string& _identifier) {
  // Erased before the event is raised, so a listener may start a new timer for the same item
  // without losing its handle afterwards.
  if (workingTimers.erase(_identifier)) {
    OnTimerCompleted.Raise(_identifier);
  } else {
    Logger::LogError("Shop timers: unidentified timer end detected " + _identifier);
  }
}

void ShopItemsTimersController::Init() {
  timersSaver.Init();
  // Added before detection starts, so that no completion passes without its saved entry being
  // removed.
  AddOnTimerCompletedListener({this, [this](const std::string& _identifier) { timersSaver.RemoveTimer(_identifier); }});
  for (const auto& [identifier, completionTime] : timersSaver.GetTimersDictionary()) {
    timersCompleteDetector.StartDetection(identifier, completionTime);
  }
}

void ShopItemsTimersController::SetTimer(const std::string& _identifier, float _timeToWaitInSeconds) {
  // Worked out once and used for both, so the saved time and the running timer agree: 90 seconds
  // from 12:00:00 is 12:01:30 in each.
  const DateTime completionTime = Clock::LocalNow().AddSeconds(_timeToWaitInSeconds);
  timersSaver.SetTimer(_identifier, completionTime);
  timersCompleteDetector.StartDetection(_identifier, completionTime);
}

DateTime ShopItemsTimersController::GetCompletionTime(const std::string& _identifier) const {
  return timersSaver.GetCompletionTime(_identifier);
}

void ShopItemsTimersController::AddOnTimerCompletedListener(Callback<const std::string&> _listener) {
  timersCompleteDetector.OnTimerCompleted.Add(std::move(_listener));
}

}  // namespace Prototypes::Shop
