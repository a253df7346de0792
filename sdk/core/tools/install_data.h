#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

// The store campaign that led to this install. It is asked for once and then kept in the SDK's store.
struct InstallRefererData {
  static constexpr char NAME_KEY[] = "utm_campaign";
  static constexpr char MEDIUM_KEY[] = "utm_medium";
  static constexpr char SOURCE_KEY[] = "utm_source";
  static constexpr char SAVED_DATA_KEY[] = "install_referrer_json";

  // Reads a referrer's query text and keeps the result. Without a text nothing is kept, so the next launch asks again.
  static InstallRefererData ParseAndCache(const std::optional<std::string>& _referrer);
  static std::optional<InstallRefererData> TryGetFromSavedData();
  std::string ToString() const;

  // Each is absent when the referrer lacks it.
  std::optional<std::string> name;
  std::optional<std::string> medium;
  std::optional<std::string> source;
};
BOOST_DESCRIBE_STRUCT(InstallRefererData, (), (name, medium, source))

// A note that one of the maker's apps leaves on the device when it sends the player to install another.
struct InstallTrackerData {
  InstallTrackerData() = default;
  // From this app, now.
  InstallTrackerData(std::string _keyword, std::string _target, std::string _referrer);

  // Unix seconds.
  int64_t timestamp = 0;
  std::string keyword;
  // The bundle ids of the promoting and of the promoted app.
  std::string source;
  std::string target;
  std::string referrer;
};
BOOST_DESCRIBE_STRUCT(InstallTrackerData, (), (timestamp, keyword, source, target, referrer))

}  // namespace sdk
