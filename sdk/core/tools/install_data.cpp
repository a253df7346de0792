#include "sdk/core/tools/install_data.h"

#include <fmt/format.h>

#include "platform/json/records.h"
#include "platform/text/percent_encoding.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/core/system/system_utils.h"

namespace sdk {

InstallRefererData InstallRefererData::ParseAndCache(const std::optional<std::string>& _referrer) {
  if (!_referrer) return {};
  // Stores hand the query over encoded as a whole, separators included.
  std::map<std::string, std::string> values;
  for (const std::string& part : platform::Split(platform::PercentDecode(*_referrer), "&")) {
    const std::vector<std::string> pieces = platform::Split(part, "=");
    if (pieces.size() >= 2) values.try_emplace(pieces[0], pieces[1]);
  }
  const auto valueOf = [&](const char* _key) -> std::optional<std::string> {
    const auto found = values.find(_key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  };
  const InstallRefererData data{
      .name = valueOf(NAME_KEY), .medium = valueOf(MEDIUM_KEY), .source = valueOf(SOURCE_KEY)};
  SavedData::SetJSON(SAVED_DATA_KEY, platform::ToJson(data));
  return data;
}

std::optional<InstallRefererData> InstallRefererData::TryGetFromSavedData() {
  if (!SavedData::HasKey(SAVED_DATA_KEY)) return std::nullopt;
  return platform::TryFromJson<InstallRefererData>(SavedData::GetJSON(SAVED_DATA_KEY));
}

std::string InstallRefererData::ToString() const {
  return fmt::format("Name: '{}', medium: '{}', source: '{}'", name.value_or(""), medium.value_or(""),
                     source.value_or(""));
}

InstallTrackerData::InstallTrackerData(std::string _keyword, std::string _target, std::string _referrer)
    : timestamp(platform::Clock::UtcNow().UnixSeconds()),
      keyword(std::move(_keyword)),
      source(SystemUtils::GetBundleID()),
      target(std::move(_target)),
      referrer(std::move(_referrer)) {}

}  // namespace sdk
