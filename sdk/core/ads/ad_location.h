/*
 * Defines the places where ads may show and the record that ties an ad unit to one of them. A
 * place is identified by its text alone, so the constants, the lists built from them and the
 * lookups by string all meet on that text. A placement owns its unit, while the unit refers back
 * weakly, and the service uses that link to find the placement of the ad it shows.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace sdk {

// Declared only, which is enough for a shared_ptr member; code that reads the unit through it
// needs the full type.
class AdData;

// Names a place in the game where an ad may show. Two keywords with the same text are the same place.
class AdLocationKeyword {
 public:
  // Gives an empty keyword, which equals none of the constants below.
  AdLocationKeyword() = default;
  // Explicit, so that a plain string does not silently turn into a keyword.
  explicit AdLocationKeyword(std::string _keyword) : keyword(std::move(_keyword)) {}

  const std::string& getKeyword() const { return keyword; }
  // Compares the only field, the text, with case: "Start" is not "start".
  bool operator==(const AdLocationKeyword&) const = default;

 private:
  std::string keyword;
};

// One configured placement: an ad unit at a keyword, with its chance of being chosen there.
struct AdLocation {
  // The constants must stay above the arrays below. Those copy them during initialization, which
  // for these inline variables follows the order of definition, so an array placed first would
  // copy strings that are not yet constructed.
  static inline const AdLocationKeyword KEYWORD_START{"start"};
  static inline const AdLocationKeyword KEYWORD_BETWEEN_SCENES{"between_scenes"};
  static inline const AdLocationKeyword KEYWORD_MOVIE_THEATER{"movie_theater"};
  static inline const AdLocationKeyword KEYWORD_SCENE_BANNER{"scene_banner"};
  // The text differs from the constant's name: a lookup for "forced" finds this place, and one for
  // "branch_end" finds nothing.
  static inline const AdLocationKeyword KEYWORD_BRANCH_END{"forced"};
  static inline const AdLocationKeyword KEYWORD_PURCHASE_BRANCH{"purchase_branch"};
  static inline const AdLocationKeyword KEYWORD_PURCHASE_UNLOCK_ALL{"purchase_unlock_all"};
  static inline const AdLocationKeyword KEYWORD_PURCHASE_TIME_LIMIT{"purchase_time_limit"};
  // Written without an underscore between "dress" and "up", and lookups need it exactly so.
  static inline const AdLocationKeyword KEYWORD_DRESS_UP_ITEM{"dressup_item"};
  static inline const AdLocationKeyword KEYWORD_DECORATE_ITEM{"decorate_item"};
  static inline const AdLocationKeyword KEYWORD_DRAWING_COLOR{"drawing_color"};
  static inline const AdLocationKeyword KEYWORD_DRAWING_ITEM{"drawing_item"};
  static inline const AdLocationKeyword KEYWORD_MAIN_MAP_PANEL{"main_map_panel"};
  static inline const AdLocationKeyword KEYWORD_MAP_PANEL{"map_panel"};
  static inline const AdLocationKeyword KEYWORD_START_PANEL{"start_panel"};
  static inline const AdLocationKeyword KEYWORD_PURCHASE_LIVE{"purchase_live"};
  static inline const AdLocationKeyword KEYWORD_INCREASE_STATUS{"increase_status"};
  // Here too the text is longer than the name: "drag_and_drop_item".
  static inline const AdLocationKeyword KEYWORD_DRAG_ITEM{"drag_and_drop_item"};
  static inline const AdLocationKeyword KEYWORD_REWARD_COINS{"reward_coins"};
  static inline const AdLocationKeyword KEYWORD_DOUBLE_COINS{"double_coins"};
  static inline const AdLocationKeyword KEYWORD_TOOL_UNLOCK{"tool_unlock"};
  static inline const AdLocationKeyword KEYWORD_NOT_ENOUGH_COINS{"not_enough_coins"};
  static inline const AdLocationKeyword KEYWORD_TIMED_GIFT{"timed_gift"};
  static inline const AdLocationKeyword KEYWORD_CUSTOM_MORE_APPS{"custom_more_apps"};
  static inline const AdLocationKeyword KEYWORD_WATCH_AD_BUTTON{"watch_ad_button"};
  static inline const AdLocationKeyword KEYWORD_BRANCH_START_END{"branch_start_end"};
  static inline const AdLocationKeyword KEYWORD_IN_GAME{"in_game"};
  // A new constant joins none of the lists by itself; it has to be added to each one that should
  // hold it.
  static inline const AdLocationKeyword KEYWORD_DEBUG_CONSOLE{"debug_console"};

  // Where the game shows ads that the player did not ask for; they are kept apart in time.
  static inline const std::array forced_locations = {KEYWORD_START, KEYWORD_BETWEEN_SCENES, KEYWORD_BRANCH_END,
                                                     KEYWORD_BRANCH_START_END};
  // Where ads show even in the paid edition.
  static inline const std::array soft_locations = {KEYWORD_START_PANEL, KEYWORD_MAIN_MAP_PANEL, KEYWORD_MAP_PANEL,
                                                   KEYWORD_MOVIE_THEATER};
  // All but the console's.
  static inline const std::array all_locations = {KEYWORD_START,
                                                  KEYWORD_BETWEEN_SCENES,
                                                  KEYWORD_MOVIE_THEATER,
                                                  KEYWORD_SCENE_BANNER,
                                                  KEYWORD_BRANCH_END,
                                                  KEYWORD_PURCHASE_BRANCH,
                                                  KEYWORD_PURCHASE_UNLOCK_ALL,
                                                  KEYWORD_PURCHASE_TIME_LIMIT,
                                                  KEYWORD_DRESS_UP_ITEM,
                                                  KEYWORD_DECORATE_ITEM,
                                                  KEYWORD_DRAWING_COLOR,
                                                  KEYWORD_DRAWING_ITEM,
                                                  KEYWORD_MAIN_MAP_PANEL,
                                                  KEYWORD_MAP_PANEL,
                                                  KEYWORD_START_PANEL,
                                                  KEYWORD_PURCHASE_LIVE,
                                                  KEYWORD_INCREASE_STATUS,
                                                  KEYWORD_DRAG_ITEM,
                                                  KEYWORD_REWARD_COINS,
                                                  KEYWORD_DOUBLE_COINS,
                                                  KEYWORD_TOOL_UNLOCK,
                                                  KEYWORD_NOT_ENOUGH_COINS,
                                                  KEYWORD_TIMED_GIFT,
                                                  KEYWORD_CUSTOM_MORE_APPS,
                                                  KEYWORD_WATCH_AD_BUTTON,
                                                  KEYWORD_BRANCH_START_END,
                                                  KEYWORD_IN_GAME};

  // Takes the text and not the keyword object, so callers pass getKeyword(). "between_scenes"
  // gives true, "reward_coins" false.
  static bool IsLocationForced(std::string_view _keyword);
  // Independent of the forced check, though no place is in both lists now. "map_panel" gives true,
  // "scene_banner" false.
  static bool IsLocationSoft(std::string_view _keyword);

  // Its text goes into the tracker link as ad_location.
  AdLocationKeyword keyword;
  int location_id = 0;
  // Sent in the tracker link, as is ad_id, for events that come with a location.
  int campaign_id = 0;
  int ad_id = 0;
  // Its weight in the draw among the ready placements of its keyword.
  double fill_rate = 0;
  // Lower comes first.
  int priority = 0;
  // Shared ownership; the unit's own pointer back is weak, so the two form no cycle. It may be
  // null, and the tracker link then carries an empty ad_key.
  std::shared_ptr<AdData> ad;
};

}  // namespace sdk
