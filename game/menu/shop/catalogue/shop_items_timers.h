#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/framework/time/on_complete_timer.h"
#include "platform/time/date_time.h"

namespace Prototypes::Shop {

// The times, on the device's clock, at which shop items become available again. Saved as "identifier~time" entries.
class ShopItemsTimersSaver {
 public:
  using Timers = std::map<std::string, platform::DateTime>;

  static constexpr std::string_view SAVE_KEY = "shop_items_timers";
  static constexpr char GetKeyValueSeparationSign() { return '~'; }

  void Init() { timersDictionary = Load(); }
  // Entries that cannot be read are dropped from the save.
  static Timers Load();
  static void Save(const Timers& _timers);

  void SetTimer(const std::string& _identifier, platform::DateTime _completionTime);
  void RemoveTimer(const std::string& _identifier);

  bool ContainsTimerIdentifier(const std::string& _identifier) const { return timersDictionary.contains(_identifier); }
  // An item without a timer is finished, and its time is now.
  bool IsTimerFinished(const std::string& _identifier) const;
  platform::DateTime GetCompletionTime(const std::string& _identifier) const;
  const Timers& GetTimersDictionary() const { return timersDictionary; }

 private:
  Timers timersDictionary;
};

// Runs one callback timer for each item, and says when it ends.
class ShopItemsTimersCompleteDetector : public Tracked {
 public:
  // Replaces the item's running timer.
  void StartDetection(const std::string& _identifier, platform::DateTime _completionTime);

  Event<const std::string&> OnTimerCompleted;

 private:
  void TimerCompleted(const std::string& _identifier);

  std::map<std::string, TimerHandle> workingTimers;
};

// Timers for shop items that go on across restarts. A timer that ends is forgotten.
class ShopItemsTimersController : public Tracked {
 public:
  void Init();

  void SetTimer(const std::string& _identifier, float _timeToWaitInSeconds);
  bool IsTimerFinished(const std::string& _identifier) const { return timersSaver.IsTimerFinished(_identifier); }
  platform::DateTime GetCompletionTime(const std::string& _identifier) const;

  void AddOnTimerCompletedListener(Callback<const std::string&> _listener);
  void RemoveOnTimerCompletedListener(Owner _owner) { timersCompleteDetector.OnTimerCompleted.Remove(_owner); }

 private:
  ShopItemsTimersSaver timersSaver;
  ShopItemsTimersCompleteDetector timersCompleteDetector;
};

}  // namespace Prototypes::Shop
