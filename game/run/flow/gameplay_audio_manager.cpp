/*
 * Turns theme-music requests into the audio events held by the stage settings, so each stage can
 * bring its own music; without a stage a request ends quietly, which lets a default-built manager
 * stand in before the run start.
 */
#include "game/run/flow/gameplay_audio_manager.h"

#include "game/framework/audio/audio_manager.h"
#include "game/run/stages/stage_settings.h"

namespace Prototypes::Duvodoved::Gameplay {

void GameplayAudioManager::PlayThemeMusic() const {
  if (stageSettings) AudioManager::PostEvent(stageSettings->playThemeMusic);
}

void GameplayAudioManager::PauseThemeMusic() const {
  if (stageSettings) AudioManager::PostEvent(stageSettings->pauseThemeMusic);
}

void GameplayAudioManager::ResumeThemeMusic() const {
  if (stageSettings) AudioManager::PostEvent(stageSettings->resumeThemeMusic);
}

void GameplayAudioManager::StopThemeMusic() const {
  if (stageSettings) AudioManager::PostEvent(stageSettings->stopThemeMusic);
}

}  // namespace Prototypes::Duvodoved::Gameplay
