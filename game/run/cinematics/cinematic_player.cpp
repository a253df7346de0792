/*
 * Carries a cinematic from its start through its reported end to its removal, with one callback
 * for the end and one for the hiding.
 */
#include "game/run/cinematics/cinematic_player.h"

#include "game/framework/time/wait_and_do.h"

namespace Prototypes::Duvodoved::Cinematics {

void CinematicPlayer::PlayCinematic(Callback<> _onComplete, Callback<CinematicPlayer&> _onHidden) {
  if (isPlaying) Logger::LogError("Cinematic already playing " + GetName());
  onComplete = std::move(_onComplete);
  onHidden = std::move(_onHidden);
  isPlaying = true;
}

void CinematicPlayer::CinematicEnded() {
  // Cleared first, so the completion callback already sees the cinematic as over.
  isPlaying = false;
  onComplete();
  TryHide();
}

void CinematicPlayer::TryHide() {
  if (keepVisualsAfterCompletionTime <= 0) return HideCinematic();
  WaitAndDo::Instance().Wait(keepVisualsAfterCompletionTime, {this, &CinematicPlayer::HideCinematic});
}

void CinematicPlayer::HideCinematic() {
  // Comes before the destruction, while the listener can still use the player.
  onHidden(*this);
  GetObject().Destroy();
}

}  // namespace Prototypes::Duvodoved::Cinematics
