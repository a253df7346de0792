#pragma once

#include "sdk/core/ads/ad_service.h"

// An ad network that does what a test tells it to and shows nothing. Register it before the SDK reads its
// configuration; it takes the place of any real network with its id.
class ScriptedAdNetwork : public sdk::AdService {
 public:
  enum class Load { Fills, Fails, NeverAnswers, Throws };
  // A show that Completes or IsSkipped ends by itself on the next frame; one that StaysOpen waits for Close.
  enum class Show { Completes, IsSkipped, StaysOpen, Refuses, Throws };

  static ScriptedAdNetwork& Register(int _serviceId = SERVICE_QUORADS);
  using AdService::AdService;

  void Close(bool _completed);

  Load load = Load::Fills;
  Show show = Show::Completes;
  // When false, an open show is not ended after five seconds of frames.
  bool hasFailSafe = true;
  // The real time of each request to load.
  std::vector<double> loadTimes;
  int shows = 0;

 private:
  void Init() override { state = STATE_ENABLED; }
  bool LoadAd(const std::shared_ptr<sdk::AdData>& _ad, const std::optional<sdk::AdPreferences>& _preferences) override;
  bool ShowAd(const std::shared_ptr<sdk::AdData>& _ad) override;
  void Update() override;
};
