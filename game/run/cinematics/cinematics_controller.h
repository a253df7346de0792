#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/core/singleton.h"

namespace Prototypes::Duvodoved::Cinematics {

class CinematicPlayer;

BOOST_DEFINE_ENUM_CLASS(CinematicType, Intro)

// Where each cinematic's template is. They are named by path, so that one is loaded only when it is played.
class CinematicsHolder : public DataAsset {
 public:
  struct PathToCinematicData {
    std::string pathToData;
    CinematicType cinematicType = CinematicType::Intro;
    BOOST_DESCRIBE_CLASS(PathToCinematicData, (), (pathToData, cinematicType), (), ())
  };

  Ref<CinematicPlayer> TryGetCinematicByType(CinematicType _type) const;

 private:
  std::vector<PathToCinematicData> pathsToCinematicData;
  BOOST_DESCRIBE_CLASS(CinematicsHolder, (DataAsset), (), (), (pathsToCinematicData))
};

// Plays cinematics on a canvas of their own, which is visible for as long as any of them is.
class CinematicsController : public Singleton<CinematicsController> {
 public:
  // `_onComplete` runs at its end, while its picture may still be up. False, with no callback, when there is none.
  bool PlayCinematic(CinematicType _type, Callback<> _onComplete);

 private:
  void SetCanvasState(bool _enabled) { canvas->SetActive(_enabled); }
  void CinematicHidden(CinematicPlayer& _player);

  std::shared_ptr<CinematicsHolder> cinematicsDataHolder;
  Ref<Transform> cinematicsParent;
  Ref<Object> canvas;
  std::vector<Ref<CinematicPlayer>> activeCinematics;
  BOOST_DESCRIBE_CLASS(CinematicsController, (Singleton), (), (), (cinematicsDataHolder, cinematicsParent, canvas))
};

}  // namespace Prototypes::Duvodoved::Cinematics
