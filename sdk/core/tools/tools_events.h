#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <string>

namespace sdk {

// One event of the tools plug-in, which crosses as JSON.
struct QuorToolsEventData {
  std::optional<std::string> key;
  std::optional<std::string> value;
};
BOOST_DESCRIBE_STRUCT(QuorToolsEventData, (), (key, value))

// The plug-in's answer to an asynchronous operation. Its JSON text is the value of an event.
struct QuorToolsAsyncData {
  static constexpr char EVENT_GET[] = "get";
  static constexpr char EVENT_SET[] = "set";
  static constexpr char EVENT_REMOVE[] = "remove";
  static constexpr char EVENT_FILE_SET[] = "file_set";
  static constexpr char EVENT_FILE_GET[] = "file_get";
  static constexpr char EVENT_FILE_REMOVE[] = "file_remove";

  std::string operation;
  std::string key;
  std::string value;
};
BOOST_DESCRIBE_STRUCT(QuorToolsAsyncData, (), (operation, key, value))

}  // namespace sdk
