// The records that the game keeps as JSON inside its save. The first byte picks the record.

#include <cstdlib>

#include "game/framework/data/json_converter.h"
#include "game/framework/save/runtime_save_manager.h"
#include "game/menu/shop/catalogue/purchase_records.h"
#include "game/meta/missions/main_menu_missions_data_saver.h"
#include "game/run/resume/stage_progress_data.h"

using namespace Prototypes;

namespace {

// What was read is written, and that reads back the same.
template <class Record>
void ReadAndWrite(std::string_view _text) {
  std::optional<Record> record;
  try {
    record = JsonConverter::FromJson<Record>(_text);
  } catch (const platform::JsonError&) {
    return;  // Logged, and the record starts afresh.
  }
  if (!record) return;
  const std::string written = JsonConverter::ToJson(*record);
  if (JsonConverter::ToJson(*JsonConverter::FromJson<Record>(written)) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  if (_size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(_data) + 1, _size - 1);
  switch (_data[0] % 4) {
    case 0:
      ReadAndWrite<Duvodoved::Gameplay::StageProgressData>(text);
      break;
    case 1:
      ReadAndWrite<Shop::PurchasesRegistry::PurchaseSave>(text);
      break;
    case 2:
      ReadAndWrite<Missions::MainMenuMissionsDataSaver::SaveDataHolder>(text);
      break;
    default:
      ReadAndWrite<RuntimeSaveManager::SaveDataList>(text);
      break;
  }
  return 0;
}
