#pragma once

#include <vector>

#include "game/framework/save/saver.h"

namespace Prototypes {

// The player's save: MS-NRBF, enciphered, or with the binary format off plain JSON. A file that cannot be read is set
// aside and the game starts with an empty store; it is never written over.
class RuntimeSaveManager : public AutoSaveSaver {
 public:
  struct SaveData {
    std::string Key;
    std::string Data;
    BOOST_DESCRIBE_CLASS(SaveData, (), (Key, Data), (), ())
  };

  struct SaveDataList {
    std::vector<SaveData> List;
    BOOST_DESCRIBE_CLASS(SaveDataList, (), (List), (), ())
  };

  explicit RuntimeSaveManager(bool _useBinaryFormat = true, bool _useEncryption = true)
      : USE_BINARY_FORMAT(_useBinaryFormat), USE_ENCRYPTION(_useEncryption) {}

  void Init() override;

 private:
  std::string_view GetSaveFileName() const override {
    return USE_BINARY_FORMAT ? "_RuntimeSave.bin" : "_RuntimeSave.txt";
  }
  void PrepareSaveFileContentDictionary() override;
  bool SaveContentDictionaryToFile() override;

  void Load(const std::string& _file);
  bool WriteBinary();
  bool TrySetUnreadableFileAside();

  const bool USE_BINARY_FORMAT;
  const bool USE_ENCRYPTION;
  bool isUnreadableFileInPlace = false;
};

}  // namespace Prototypes
