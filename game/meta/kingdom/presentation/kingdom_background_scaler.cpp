#include "game/meta/kingdom/presentation/kingdom_background_scaler.h"

#include "engine/ui/layout/aspect_fitter.h"
#include "game/framework/time/wait_and_do.h"
#include "game/framework/ui/sizing/aspect_ratio_change_detector.h"

namespace Prototypes::Kingdom {

void KingdomBackgroundScaler::OnFirstFrame() {
  AspectRatioChangeDetector::AddListener({this, &KingdomBackgroundScaler::AspectRatioChanged});
  Recalculate();
}

void KingdomBackgroundScaler::Recalculate() {
  // A window that is being dragged changes its shape on every frame.
  if (fitterParent) return;
  Transform& fitter = aspectRatioFitter->GetTransform();
  fitterParent = fitter.GetParent();
  fitter.SetParent(fitterParent->GetParent());
  aspectRatioFitter->SetEnabled(true);
  WaitAndDo::Instance().Wait(0, {this, &KingdomBackgroundScaler::FinishFitting});
}

void KingdomBackgroundScaler::FinishFitting() {
  // No layout has run if the tab is closed.
  aspectRatioFitter->Fit();
  aspectRatioFitter->SetEnabled(false);
  aspectRatioFitter->GetTransform().SetParent(std::exchange(fitterParent, nullptr), Keep::Local);
  MatchSize();
  sourceRectTransform->SetAnchoredPosition(Vec2(0));
}

void KingdomBackgroundScaler::MatchSize() {
  const Vec2 size = sourceRectTransform->GetSize();
  targetRectTransform->SetSize(size);
  // The source may be anchored to the target.
  sourceRectTransform->SetSize(size);
}

}  // namespace Prototypes::Kingdom
