#pragma once

#include <boost/describe.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/devtools/snapshots/game_snapshot.h"

// The JSON answers of the snapshot web service.
namespace sdk {

struct ResponseCodes {
  static constexpr std::string_view STATUS_SUCCESS = "success";
  static constexpr std::string_view STATUS_FAILED = "failed";
  static constexpr std::string_view STATUS_UNAUTHENTICATED = "unauthenticated";
};

struct BaseResponse {
  std::string status;
};
BOOST_DESCRIBE_STRUCT(BaseResponse, (), (status))

struct LoginResponse : BaseResponse {
  std::string SID;
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (BaseResponse), (SID))

struct UploadResponse : BaseResponse {};
BOOST_DESCRIBE_STRUCT(UploadResponse, (BaseResponse), ())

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
