#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/core/singleton.h"
#include "game/run/tutorials/tutorial_base.h"

namespace Prototypes::Tutorial {

struct TutorialData {
  TutorialType tutorialType{};
  std::string pathToTutorialPrefab;
  BOOST_DESCRIBE_CLASS(TutorialData, (), (tutorialType, pathToTutorialPrefab), (), ())
};

// Where each tutorial's template is. One is loaded only when it is needed.
class TutorialsHolder : public DataAsset {
 public:
  // Empty, with an error in the log, for a type that is not listed.
  Ref<TutorialBase> GetTutorialPrefab(TutorialType _type) const;

 private:
  std::vector<TutorialData> tutorialData;
  BOOST_DESCRIBE_CLASS(TutorialsHolder, (DataAsset), (), (), (tutorialData))
};

// Starts the tutorials of the run and of the menu, knows which are playing, and saves which have been completed. One
// that goes with its scene unfinished is simply no longer playing.
class TutorialsManager : public Singleton<TutorialsManager> {
 public:
  static constexpr std::string_view TUTORIAL_COMPLETED_SAVE_KEY = "tutorial_completed_save_key";

  // One that is playing already is returned as it is, and the callback dropped. Empty when there is no template.
  Ref<TutorialBase> StartTutorial(TutorialType _type, Callback<> _onComplete = {});
  bool IsTutorialActive(TutorialType _type) const { return static_cast<bool>(TryGetActiveTutorial(_type)); }
  Ref<TutorialBase> GetActiveTutorial(TutorialType _type) const;

  static bool IsTutorialCompleted(TutorialType _type);
  static std::string GetTutorialCompletedSaveKey(TutorialType _type);

 private:
  void PlayTutorial(TutorialBase& _tutorial, Callback<> _onComplete);
  Ref<TutorialBase> GetTutorialByType(TutorialType _type) const;
  Ref<TutorialBase> TryGetActiveTutorial(TutorialType _type) const;
  Ref<TutorialBase> SpawnTutorialByType(TutorialType _type) const;
  static void TutorialCompleted(const TutorialBase& _completedTutorial);

  std::shared_ptr<TutorialsHolder> tutorialsHolder;
  std::vector<Ref<TutorialBase>> spawnedTutorials;
  BOOST_DESCRIBE_CLASS(TutorialsManager, (Singleton), (), (), (tutorialsHolder))
};

}  // namespace Prototypes::Tutorial
