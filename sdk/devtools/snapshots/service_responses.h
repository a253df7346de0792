#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/devtools/snapshots/game_snapshot.h"

namespace sdk {

// The values that the snapshot web service gives as "status". Each operation says what any other value means.
struct ResponseCodes {
  static constexpr std::string_view STATUS_SUCCESS = "success";
  static constexpr std::string_view STATUS_FAILED = "failed";
  static constexpr std::string_view STATUS_UNAUTHENTICATED = "unauthenticated";
};

// What every JSON answer of the snapshot web service holds. Members that the answer lacks stay empty.
struct BaseResponse {
  std::string status;
};
BOOST_DESCRIBE_STRUCT(BaseResponse, (), (status))

// The answer to a login. Its SID goes, as it is, at the front of every later request's query.
struct LoginResponse : BaseResponse {
  std::string SID;
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (BaseResponse), (SID))

// The answer to an upload, which has nothing beyond its status.
struct UploadResponse : BaseResponse {};
BOOST_DESCRIBE_STRUCT(UploadResponse, (BaseResponse), ())

// The app's snapshots on the web service, each with the address that its archive is downloaded from.
struct GetSnapshotsResponse : BaseResponse {
  struct File {
    std::string creation_date;
    std::string name;
    std::string url;
    BOOST_DESCRIBE_CLASS(File, (), (creation_date, name, url), (), ())
  };

  // Throws std::runtime_error when a date cannot be read.
  std::vector<GameSnapshot> GetGameSnapshots() const;

  std::vector<File> files;
};
BOOST_DESCRIBE_STRUCT(GetSnapshotsResponse, (BaseResponse), (files))

}  // namespace sdk
