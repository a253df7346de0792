/*
 * Measures the average frame rate of a location over DEFAULT_MEASURE_DURATION and reports it once
 * for that location. BeginAfter waits out the delay and sets measuringInProgress, OnUpdate then
 * adds frames, and StopMeasuring passes a finished measurement to TryTrackEvent. A saved key marks
 * a location as done; it is checked before measuring and again before sending. With the debug
 * console open the result goes to a label instead, and no key is written.
 */
#include "sdk/core/analytics/scene_fps_tracker.h"

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "platform/text/strings.h"
#include "sdk/core/analytics/quor_trace.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/runtime/time_utils.h"
#include "sdk/core/store/saved_data.h"

namespace sdk {

using engine::Log;

void SceneFPSTracker::OnCreate() {
  // The first instance stays; a later one must return before it takes over the pointer.
  if (instance) {
    Log::Warning("Found another SceneFPSTracker instance, destroying this script...");
    SetEnabled(false);
    return DestroyComponent();
  }
  instance = this;
}

void SceneFPSTracker::OnFirstFrame() {
  if (autoStart) StartMeasuring();
}

// The frame that ends a measurement is counted after it, so a later one begins with it.
void SceneFPSTracker::OnUpdate() {
  if (!measuringInProgress) return;
  if (measured.seconds >= DEFAULT_MEASURE_DURATION) StopMeasuring(true);
  measured.Add(TimeUtils::capped_unscaled_step());
}

void SceneFPSTracker::StartMeasuring(float _delay, std::string _location) {
  locationName = std::move(_location);
  StartMeasuring(_delay);
}

engine::Routine SceneFPSTracker::BeginAfter(float _delay) {
  co_await engine::Wait::Seconds(_delay);
  // Checked after the delay, since a "default" location means the scene that is active at that
  // moment.
  if (IsAlreadyTracked()) {
    Log::Info("FPS already tracked in '" + GetTrackingLocation() + "'");
    co_return;
  }
  Log::Info("Started measuring FPS for '" + GetTrackingLocation() + "'");
  measuringInProgress = true;
}

void SceneFPSTracker::StopMeasuring(bool _shouldTrack) {
  if (!std::exchange(measuringInProgress, false)) return;
  // AverageFps divides by the measured time, so zero must not reach it.
  if (_shouldTrack && measured.seconds.IsPositive()) TryTrackEvent();
  measured = {};
}

// "Default" in any letter case, with or without spaces around it, stands for the active scene;
// another name is returned untrimmed.
std::string SceneFPSTracker::GetTrackingLocation() const {
  return platform::EqualsIgnoreCase(platform::TrimView(locationName), "default") ? engine::Scenes::GetActiveName()
                                                                                 : locationName;
}

// Only the presence of the key counts, not the value stored under it.
bool SceneFPSTracker::IsAlreadyTracked() const { return SavedData::HasKey(GetFormattedSaveKey()); }

void SceneFPSTracker::TryTrackEvent() {
  const std::string location = GetTrackingLocation();
  if (ConsoleHooks::console_open) {
    StartRoutine(ShowText(fmt::format("'{0}' average FPS: {1}. Measure duration: {2}s.", location,
                                      measured.AverageFps(), DEFAULT_MEASURE_DURATION)));
  } else if (IsAlreadyTracked()) {
    Log::Info("FPS already tracked in '" + location + "'. This should never happen.");
  } else {
    QuorTraceListener::TrackLocationFPS(location, measured.AverageFps());
    SavedData::SetInt(GetFormattedSaveKey(), 1);
    Log::Info("FPS tracked successfully for '" + location + "'");
  }
}

// The text is taken by value because the coroutine can outlive the caller's temporary string. The
// label is cloned once and reused while debugText is set.
engine::Routine SceneFPSTracker::ShowText(std::string _text) {
  if (!debugText) {
    engine::Object& container = engine::Clone(engine::Content::LoadTemplate("templates/sdk/fps_text"));
    container.SetName("FPS measure container");
    debugText = container.GetComponentInChildren<engine::Label>();
  }
  Log::Info(_text);
  debugText->SetText(_text);
  debugText->SetEnabled(true);
  co_await engine::Wait::Seconds(DEFAULT_TEXT_SHOW_DURATION);
  // The label may have been destroyed during the wait.
  if (debugText) debugText->SetEnabled(false);
}

}  // namespace sdk
