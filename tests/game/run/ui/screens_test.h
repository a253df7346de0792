/*
 * Takes a test through the real menu into the lobby or on into a run, and takes pictures in three
 * window shapes.
 */
#pragma once

#include <string>

#include "game/framework/shell/game_manager.h"
#include "game/menu/stages/stage_type.h"
#include "tests/game/menu/menu_test.h"

// The real game, for a player who is past the menu's tutorials and has opened all stages.
class ScreensTest : public Prototypes::MenuTest {
 protected:
  // `_prepare` is passed on to OpenMenu, and EnterRun hands its own through here.
  void EnterLobby(
      Prototypes::StageType _selected = Prototypes::StageType::Desert, const std::function<void()>& _prepare = [] {}) {
    OpenMenu({{"last_completed_stage_save_key", "6"},
              {"last_selected_stage_save_key", std::to_string(static_cast<int>(_selected))}},
             _prepare);
  }

  // Waits for the scene's log line before the extra half second, so the run has loaded when a test
  // goes on.
  void EnterRun(
      Prototypes::StageType _stage = Prototypes::StageType::Desert, const std::function<void()>& _prepare = [] {}) {
    EnterLobby(_stage, _prepare);
    Prototypes::GameManager::Instance()->ChangeScene(Prototypes::SceneType::Gameplay);
    Logged("Scene loaded: Gameplay");
    RunFor(0.5);
  }

  // At 9:21, 3:4 and 9:16.
  void ShotInEveryShape(const std::string& _name) {
    // The usual shape comes last, and the window stays that way for the taps that follow.
    for (const auto& [shape, width, height] : {std::tuple("tall", 405, 945), {"wide", 720, 960}, {"usual", 540, 960}}) {
      Resize(width, height);
      Step(3);
      Shot(_name + "_" + shape + ".png");
    }
  }
};
