/*
 * Packs a list into a single text and unpacks it again, so adding or removing loads the whole
 * list, edits that copy and saves it back. Nothing here escapes the separator, so an item must not
 * contain it, or it would come back as several items.
 */
#include "game/framework/save/string_array_saver.h"

#include "game/framework/save/save_manager.h"
#include "platform/text/strings.h"

namespace Prototypes {

StringArraySaver::Strings StringArraySaver::Load(std::string_view _saveKey) const {
  const std::string text = SaveManager::GetString(_saveKey);
  // No text means no items, whatever Split would make of it.
  return text.empty() ? Strings() : platform::Split(text, {&separationSign, 1});
}

void StringArraySaver::Save(std::string_view _saveKey, const Strings& _items) const {
  SaveManager::SetString(_saveKey, platform::Join(_items, {&separationSign, 1}));
}

void StringArraySaver::AddStrings(std::string_view _saveKey, const Strings& _stringsToAdd) const {
  Strings items = Load(_saveKey);
  items.insert(items.end(), _stringsToAdd.begin(), _stringsToAdd.end());
  Save(_saveKey, items);
}

void StringArraySaver::RemoveString(std::string_view _saveKey, std::string_view _stringToRemove) const {
  Strings items = Load(_saveKey);
  const auto found = std::ranges::find(items, _stringToRemove);
  // When nothing matches, the error is logged and the save is left untouched.
  if (found == items.end()) {
    return Log::Error(fmt::format("StringArraySaver: string is not removed {} {}", _stringToRemove, _saveKey));
  }
  items.erase(found);
  Save(_saveKey, items);
}

}  // namespace Prototypes
