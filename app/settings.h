#pragma once

#include <boost/describe.hpp>
#include <filesystem>
#include <string>

#include "game/framework/core/game_settings.h"
#include "sdk/core/config/sdk_settings.h"

namespace app {

// The values that differ from one deployment to the next, with a section of content/settings.yaml for each field.
struct Settings {
  struct App {
    std::string title;
    std::string dataFolderName;
    BOOST_DESCRIBE_CLASS(App, (), (title, dataFolderName), (), ())
  };

  App app;
  sdk::SdkSettings sdk;
  Prototypes::GameSettings game;

  // What `_overlay` says, if one is given, replaces the packaged value. Throws ContentError, also for an unknown key.
  static Settings Load(const std::filesystem::path& _overlay = {});

  BOOST_DESCRIBE_CLASS(Settings, (), (app, sdk, game), (), ())
};

}  // namespace app
