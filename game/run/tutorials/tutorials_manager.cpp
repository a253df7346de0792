/*
 * Finds or clones a tutorial by its type, plays it and saves that it was completed. StartTutorial
 * prefers an instance still in spawnedTutorials and otherwise clones the template that the holder
 * lists. PlayTutorial puts it into that list; on completion it is taken out, saved and only then
 * reported to the caller. With PLAY_TUTORIALS off, saving and reporting happen at once, without
 * playing.
 */
#include "game/run/tutorials/tutorials_manager.h"

#include "engine/content/content.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/save/save_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Tutorial {

Ref<TutorialBase> TutorialsHolder::GetTutorialPrefab(TutorialType _type) const {
  // If a type is listed twice, the first entry wins.
  const auto entry = std::ranges::find(tutorialData, _type, &TutorialData::tutorialType);
  if (entry != tutorialData.end())
    return Content::LoadTemplate(entry->pathToTutorialPrefab)->GetComponent<TutorialBase>();
  Logger::LogError("Tutorial not found " + platform::EnumName(_type));
  return nullptr;
}

Ref<TutorialBase> TutorialsManager::StartTutorial(TutorialType _type, Callback<> _onComplete) {
  const Ref<TutorialBase> tutorial = GetTutorialByType(_type);
  // Without a template the callback is not called.
  if (!tutorial) return nullptr;
  if (Config::PLAY_TUTORIALS) {
    PlayTutorial(*tutorial, std::move(_onComplete));
  } else {
    TutorialCompleted(*tutorial);
    _onComplete();
  }
  return tutorial;
}

Ref<TutorialBase> TutorialsManager::GetActiveTutorial(TutorialType _type) const {
  const Ref<TutorialBase> tutorial = TryGetActiveTutorial(_type);
  // Absence is an error here; IsTutorialActive asks the same question quietly.
  if (!tutorial) Logger::LogError("TutorialsManager: active tutorial not found " + platform::EnumName(_type));
  return tutorial;
}

bool TutorialsManager::IsTutorialCompleted(TutorialType _type) {
  return SaveManager::GetBool(GetTutorialCompletedSaveKey(_type));
}

std::string TutorialsManager::GetTutorialCompletedSaveKey(TutorialType _type) {
  // Name and suffix are joined with nothing between, as in
  // KingdomTutorialtutorial_completed_save_key. Changing either part would orphan the flags
  // already saved.
  return platform::EnumName(_type).append(TUTORIAL_COMPLETED_SAVE_KEY);
}

void TutorialsManager::PlayTutorial(TutorialBase& _tutorial, Callback<> _onComplete) {
  // TutorialBase holds a single callback, so a second start would overwrite it and the first
  // caller would never hear of the end.
  if (_tutorial.IsPlaying()) {
    return Logger::LogError("Can't start tutorial, tutorial already playing " +
                            platform::EnumName(_tutorial.GetTutorialType()));
  }
  // Drops the tutorials that went with their scene, and this one too, so that it can't be listed
  // twice.
  std::erase_if(spawnedTutorials, [&](const Ref<TutorialBase>& _each) { return !_each || _each == &_tutorial; });
  spawnedTutorials.push_back(_tutorial);

  const auto completion = [this, _onComplete](TutorialBase& _completedTutorial) {
    // Taken out before the callback, so that a callback which starts the same type again gets a
    // new clone and not the finished one.
    std::erase(spawnedTutorials, &_completedTutorial);
    TutorialCompleted(_completedTutorial);
    _onComplete();
  };
  _tutorial.StartTutorial({this, completion});
}

Ref<TutorialBase> TutorialsManager::GetTutorialByType(TutorialType _type) const {
  const Ref<TutorialBase> active = TryGetActiveTutorial(_type);
  return active ? active : SpawnTutorialByType(_type);
}

Ref<TutorialBase> TutorialsManager::TryGetActiveTutorial(TutorialType _type) const {
  for (const Ref<TutorialBase>& tutorial : spawnedTutorials) {
    if (tutorial && tutorial->GetTutorialType() == _type) return tutorial;
  }
  return nullptr;
}

Ref<TutorialBase> TutorialsManager::SpawnTutorialByType(TutorialType _type) const {
  const Ref<TutorialBase> prefab = tutorialsHolder->GetTutorialPrefab(_type);
  return prefab ? &Clone(prefab) : nullptr;
}

void TutorialsManager::TutorialCompleted(const TutorialBase& _completedTutorial) {
  const TutorialType type = _completedTutorial.GetTutorialType();
  Logger::Log("Tutorial completed: " + platform::EnumName(type));
  if (!_completedTutorial.IsRepeatingTutorial()) SaveManager::SetBool(GetTutorialCompletedSaveKey(type), true);
}

}  // namespace Prototypes::Tutorial
