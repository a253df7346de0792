/*
 * Brings the game up and down around a loop that the caller runs. The constructor prepares
 * content, settings, data folder and services, in an order where later steps use earlier ones.
 * Start then loads the first scene, and Stop undoes it once, however often it is called.
 */
#include "app/program.h"

#include <csignal>
#include <utility>

#include "app/registration.h"
#include "engine/content/content_files.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/scenes.h"
#include "platform/files/folders.h"
#include "platform/preferences/preferences.h"
#include "sdk/networks/register_sdk_networks.h"

namespace app {

using platform::Folders;

Program::Program(LaunchOptions _options) : options(std::move(_options)) {
  // A peer that hangs up, or a closed standard output, must not end the game.
  std::signal(SIGPIPE, SIG_IGN);

  // The settings are read through these folders, so both are added before Load. The data folder
  // follows, since its default name comes from the settings.
  engine::ContentFiles::AddFolder(Folders::PackagedContent());
  if (!options.contentOverlay.empty()) engine::ContentFiles::AddFolder(options.contentOverlay);
  settings = Settings::Load(options.settingsOverlay);
  Folders::SetPersistentData(options.dataFolder.empty() ? Folders::DefaultPersistentData(settings.app.dataFolderName)
                                                        : options.dataFolder);
  if (options.seed) engine::Random::Seed(*options.seed);
  RegisterContentTypes();
  Prototypes::GameSettings::Current() = settings.game;
  services.emplace(settings.sdk);
  sdk::ConnectSdkNetworks();
}

void Program::Start() {
  // Set before anything can throw, so that the destructor still shuts down a start that failed
  // halfway.
  isStarted = true;
  if (!options.link.empty()) engine::Application::OpenLink(options.link);
  RunLoadHooks();
  engine::Scenes::LoadNow(options.scene);
}

void Program::Stop() {
  // The destructor calls Stop again after an explicit call; the exchanged flag makes that second
  // call return here.
  if (!std::exchange(isStarted, false)) return;
  // Shutdown runs the quit hooks, so the flush comes after it to include what they store.
  engine::MainLoop::Shutdown();
  platform::Preferences::Flush();
  platform::Preferences::Unload();
}

}  // namespace app
