/*
 * Polls the viewport's ratio on each update from a single component, which the static functions
 * create and reach.
 */
#include "game/framework/ui/sizing/aspect_ratio_change_detector.h"

#include "engine/core/viewport.h"

namespace Prototypes {

void AspectRatioChangeDetector::AddListener(Callback<float> _onAspectRatioChanged) {
  if (!instance) {
    instance = Object::Create("AspectRatioChangeDetector").AddComponent<AspectRatioChangeDetector>();
    // Otherwise the detector would go with its scene, and listeners that outlive that scene would
    // hear nothing more.
    instance->GetObject().KeepAcrossScenes();
  }
  instance->onAspectRatioChanged.Add(std::move(_onAspectRatioChanged));
}

void AspectRatioChangeDetector::RemoveListener(Owner _listener) {
  if (instance) instance->onAspectRatioChanged.Remove(_listener);
}

float AspectRatioChangeDetector::GetCurrentAspectRatio() { return Viewport::GetAspect(); }

void AspectRatioChangeDetector::OnUpdate() {
  const float detectedAspectRatio = GetCurrentAspectRatio();
  // The exchange stores the new ratio and returns the old one, so a step from 1.5 to 1.6 raises
  // the event once.
  if (std::exchange(currentAspectRatio, detectedAspectRatio) != detectedAspectRatio) {
    onAspectRatioChanged.Raise(detectedAspectRatio);
  }
}

}  // namespace Prototypes
