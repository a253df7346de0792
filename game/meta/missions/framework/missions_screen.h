/*
 * Fills one list with the missions of one type and passes clicks on its rows to the derived
 * screen. OpenScreen starts the show animation, looks up the list of the configured first type,
 * gets that type's missions from MissionsManager and hands them over. Clicks are wired in
 * OnCreate, so a derived class that overrides it must call this version too.
 */
#pragma once

#include "game/meta/missions/framework/missions_collection.h"
#include "game/meta/missions/framework/missions_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Missions {

// Base of a screen that shows the missions of one group, filled afresh each time that it opens.
template <class TMissionTypeEnum>
class MissionsScreen : public Component {
 public:
  struct MissionsCollectionsByType {
    Ref<MissionsCollection> missionsCollection;
    TMissionTypeEnum missionType{};
    BOOST_DESCRIBE_CLASS(MissionsCollectionsByType, (), (missionsCollection, missionType), (), ())
  };

  void OpenScreen() {
    PlayShowAnimation();
    OpenMissionsCollection(firstMissionCollectionToShow);
  }
  virtual void HideScreen() { PlayHideAnimation(); }

 protected:
  void OnCreate() override { SetOnCollectionItemClickListeners(); }
  virtual void OnCollectionItemButtonClicked(MissionCollectionItem& _item) = 0;
  virtual void PlayShowAnimation() = 0;
  virtual void PlayHideAnimation() = 0;

  void SetOnCollectionItemClickListeners() {
    for (const MissionsCollectionsByType& entry : missionsCollectionsByTypes) {
      // The pointer names a pure virtual method, so each click reaches the derived class's
      // override. Every entry must have its list set by now.
      entry.missionsCollection->CollectionItemButtonClicked.Add(this, &MissionsScreen::OnCollectionItemButtonClicked);
    }
  }

  void OpenMissionsCollection(TMissionTypeEnum _type) {
    const Ref<MissionsCollection> collection = GetCollectionByType(_type);
    // Without a list for the type nothing is filled, and openedMissionsCollection keeps its
    // earlier value.
    if (!collection) return;
    collection->ShowCollection(GetMissions(_type));
    openedMissionsCollection = collection;
  }

  // The first entry of a type wins; a second one of the same type would never be returned.
  Ref<MissionsCollection> GetCollectionByType(TMissionTypeEnum _type) const {
    for (const MissionsCollectionsByType& entry : missionsCollectionsByTypes) {
      if (entry.missionType == _type) return entry.missionsCollection;
    }
    Logger::Log("Missions collection not found " + platform::EnumName(_type));
    return nullptr;
  }

  MissionList GetMissions(TMissionTypeEnum _type) const {
    MissionList missions = MissionsManager::Instance()->GetMissionsOfType(_type);
    // An empty group is only logged. The empty list still goes to ShowCollection, which clears the
    // old rows.
    if (missions.empty()) Logger::Log("No missions found for type " + platform::EnumName(_type));
    return missions;
  }

  Ref<MissionsCollection> openedMissionsCollection;

 private:
  std::vector<MissionsCollectionsByType> missionsCollectionsByTypes;
  TMissionTypeEnum firstMissionCollectionToShow{};
  BOOST_DESCRIBE_CLASS(MissionsScreen, (Component), (), (), (missionsCollectionsByTypes, firstMissionCollectionToShow))
};

}  // namespace Prototypes::Missions
