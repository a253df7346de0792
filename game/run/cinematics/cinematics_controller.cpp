/*
 * Finds a cinematic's template by type, clones it under the canvas and tracks the clone until it
 * reports that it is hidden.
 */
#include "game/run/cinematics/cinematics_controller.h"

#include "engine/content/content.h"
#include "game/run/cinematics/cinematic_player.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Duvodoved::Cinematics {

// An unlisted type and a template that fails to load both give an empty reference, after logging
// the cause.
Ref<CinematicPlayer> CinematicsHolder::TryGetCinematicByType(CinematicType _type) const {
  const auto entry = std::ranges::find(pathsToCinematicData, _type, &PathToCinematicData::cinematicType);
  if (entry == pathsToCinematicData.end()) {
    Logger::LogError("Can't find cinematic " + platform::EnumName(_type));
    return {};
  }
  try {
    return Content::LoadTemplate(entry->pathToData)->GetComponent<CinematicPlayer>();
  } catch (const ContentError& error) {
    Log::Error(error.what());
    return {};
  }
}

bool CinematicsController::PlayCinematic(CinematicType _type, Callback<> _onComplete) {
  const Ref<CinematicPlayer> prefab = cinematicsDataHolder->TryGetCinematicByType(_type);
  if (!prefab) {
    Logger::LogError("Cinematic prefab not loaded! " + platform::EnumName(_type));
    return false;
  }
  // Done only once the prefab is there, so a miss does not bring up an empty canvas.
  SetCanvasState(true);
  CinematicPlayer& player = Clone(prefab, cinematicsParent);
  player.GetTransform().SetSiblingIndex(0);
  // Listed before it plays, so that even a cinematic that hides within the call is found and
  // removed.
  activeCinematics.push_back(player);
  player.PlayCinematic(std::move(_onComplete), {this, &CinematicsController::CinematicHidden});
  return true;
}

void CinematicsController::CinematicHidden(CinematicPlayer& _player) {
  std::erase(activeCinematics, &_player);
  if (activeCinematics.empty()) SetCanvasState(false);
}

}  // namespace Prototypes::Duvodoved::Cinematics
