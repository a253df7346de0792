#pragma once

#include <filesystem>

namespace platform {

// Where the process keeps its data and finds its content. Set the data folder at start-up, before any other thread
// runs.
class Folders {
 public:
  // Absolute, without a closing separator. Throws while unset, so that no test can touch a player's data by accident.
  static const std::filesystem::path& PersistentData();
  // Creates the folder for its owner alone. Throws FileError when it cannot be written to.
  static void SetPersistentData(const std::filesystem::path& _folder);
  // The usual place: the named folder under the XDG data folder.
  static std::filesystem::path DefaultPersistentData(const std::filesystem::path& _applicationName);

  // What the program was shipped with: "content", and the sounds that the build made from it. That is the program's
  // own folder in a build tree, and "../share/games/NAME" beside an installed program called NAME: apart from
  // "share/NAME", where the data folder is by default, so that the game and the player's progress never mix.
  static const std::filesystem::path& Packaged();
  // "content" in the folder above.
  static const std::filesystem::path& PackagedContent();

  // The folder that holds the running program.
  static std::filesystem::path Program();
};

}  // namespace platform
