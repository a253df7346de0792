/*
 * Turns a typed category into text and passes it on with the other details of the event. A tracker
 * is an event name plus a map from category to text, both given at construction. The typed
 * TrackEvent looks the text up and hands over to the untyped one in the base, which also accepts
 * ready-made text.
 */
#pragma once

#include <boost/describe.hpp>
#include <map>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "platform/text/enum_names.h"

namespace Prototypes {

// Reports the events of one area of the game, all under one event name.
class TrackerBase {
 public:
  virtual ~TrackerBase() = default;

  // `_onEventSent` gets the telemetry facade's result code.
  void TrackEvent(std::string _category, std::string _action = {}, std::string _label = {},
                  std::optional<double> _value = {}, engine::Callback<int> _onEventSent = {}) const;

 protected:
  explicit TrackerBase(std::string _eventName) : eventName(std::move(_eventName)) {}
  void LogMissingCategory(const std::string& _typeName) const;

 private:
  std::string eventName;
};

// The same, with the usual categories as an enumeration.
template <class T>
class Tracker : public TrackerBase {
 public:
  using TrackerBase::TrackEvent;

  void TrackEvent(T _type, std::string _action = {}, std::string _label = {}, std::optional<double> _value = {},
                  engine::Callback<int> _onEventSent = {}) const {
    // GetCategory returns a string, so this picks the base's overload and does not call itself.
    TrackEvent(GetCategory(_type), std::move(_action), std::move(_label), _value, std::move(_onEventSent));
  }

  // A category that is missing from the map logs an error, but its event is still sent, under the
  // enumerator's name.
  std::string GetCategory(T _type) const {
    if (categoriesNames.contains(_type)) return categoriesNames.at(_type);
    LogMissingCategory(platform::EnumName(_type));
    return platform::EnumName(_type);
  }

 protected:
  Tracker(std::string _eventName, std::map<T, std::string> _categoriesNames)
      : TrackerBase(std::move(_eventName)), categoriesNames(std::move(_categoriesNames)) {}

 private:
  std::map<T, std::string> categoriesNames;
};

BOOST_DEFINE_ENUM_CLASS(TutorialsCategory, GameIntro, Kingdom, Equipment)
BOOST_DEFINE_ENUM_CLASS(MainMenuCategory, Lobby, Equipment, Shop, Kingdom, UnusedPossibilities)
BOOST_DEFINE_ENUM_CLASS(GameplayCategory, PlayerMovementDirection)
enum class MonetizationCategory { Ads = 0, PreRegistration = 2 };
// Described apart from its definition because the enumerators have values of their own, 0 and 2,
// which BOOST_DEFINE_ENUM_CLASS has no way to set. An enumerator added to the enum must be listed
// here as well, or Boost.Describe does not know it.
BOOST_DESCRIBE_ENUM(MonetizationCategory, Ads, PreRegistration)

// The four areas of the game, each with its event name and its categories.
struct TutorialsTracker : Tracker<TutorialsCategory> {
  using TutorialType = TutorialsCategory;
  static constexpr bool TRACK_INTRO_CINEMATIC_OPENED_SLIDES = false;
  TutorialsTracker();
};

struct MainMenuTracker : Tracker<MainMenuCategory> {
  using EventType = MainMenuCategory;
  MainMenuTracker();
};

struct GameplayTracker : Tracker<GameplayCategory> {
  using EventType = GameplayCategory;
  static constexpr bool TRACK_PLAYER_AVERAGE_MOVEMENT_DIRECTION = false;
  GameplayTracker();
};

struct MonetizationTracker : Tracker<MonetizationCategory> {
  using EventType = MonetizationCategory;
  MonetizationTracker();
};

}  // namespace Prototypes
