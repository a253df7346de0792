#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Offers the fallen hero another life for a rewarded ad, a limited number of times a run.
class RevivalHandler : public Tracked {
 public:
  // Calls back exactly once, with whether the hero is to be revived; at once when there is nothing to offer.
  void TryRevivePlayer(Callback<bool> _revivalCompleted);

 private:
  void WatchAd();
  void AdWatched(bool _result);
  void Decline() { Complete(false); }
  void Complete(bool _revived) { std::exchange(revivalCompleted, nullptr)(_revived); }

  int allowedRevivesAmount = 0;
  float revivalCountDownTime = 0;
  int revivedTimes = 0;
  Callback<bool> revivalCompleted;
  BOOST_DESCRIBE_CLASS(RevivalHandler, (), (), (), (allowedRevivesAmount, revivalCountDownTime))
};

}  // namespace Prototypes::Duvodoved::Gameplay
