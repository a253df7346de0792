#pragma once

#include <boost/describe.hpp>
#include <string>

#include "platform/time/date_time.h"

namespace sdk {

enum class SnapshotStorageType { Local, Online };
BOOST_DESCRIBE_ENUM(SnapshotStorageType, Local, Online)

// One snapshot of the saved data, as it is listed.
struct GameSnapshot {
  SnapshotStorageType storage_type = SnapshotStorageType::Local;
  // Local time.
  platform::DateTime creation_date;
  std::string name;
  // Its folder, or the address of its archive.
  std::string path;
};

}  // namespace sdk
