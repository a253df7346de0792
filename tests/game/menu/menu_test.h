#pragma once

#include "game/menu/currency/currency_manager.h"
#include "game/meta/notifications/notification_sign_spawner.h"
#include "tests/playtest/save_file.h"
#include "tests/support/game_test.h"

namespace Prototypes {

// The whole game, for a player who has won the first stage and is past the menu's tutorials, gift and daily bonus.
class MenuTest : public GameTest {
 protected:
  using Save = std::map<std::string, std::string>;
  using Wallet = Currency::CurrencyManager;

  // `_save` is laid over that player's.
  void OpenMenu(
      Save _save = {}, const std::function<void()>& _prepare = [] {}) {
    _save.insert({{"privacy_settings_collected", "1"},
                  {"last_completed_stage_save_key", "0"},
                  {"KingdomTutorialtutorial_completed_save_key", "1"},
                  {"MainMenuEquipmenttutorial_completed_save_key", "1"},
                  {"pre_registration_reward_given", "1"},
                  {"last_login_bonus_date", "2099-01-01T00:00:00"}});
    Launch([&] {
      for (const auto& [key, value] : _save) playtest::SeedSave(key, value);
      _prepare();
    });
    Logged("Scene loaded: MainMenu");
    RunFor(0.5);
  }

  // Taps the place where the target comes to rest, several times in quick succession.
  void Hammer(std::string_view _target, int _taps) {
    RunFor(1);
    const Vec2 place = FindTapPoint(_target).value();
    for (int i = 0; i < _taps; ++i) Tap(place);
  }

  bool HasBadge(std::string_view _object) {
    Step(2);
    return static_cast<bool>(FindObject(_object).GetComponentInChildren<Notifications::NotificationSign>());
  }
};

}  // namespace Prototypes
