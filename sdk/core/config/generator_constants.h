/*
 * Gathers the identifiers of the build: compile-time strings, and a commit id read from
 * SdkSettings on each call, which stays empty until the application fills it in.
 */
#pragma once

#include <string>

#include "sdk/core/config/sdk_settings.h"

namespace sdk {

// What identifies this build of the SDK.
struct GeneratorConstants {
  static constexpr char PRODUCTION_APP_ID[] = "1662";
  static constexpr char APP_ID[] = "1002";
  static constexpr char SHARED_DATA_NAME[] = "group.raz.fernwick.shared";
  static constexpr char GENERATOR_NAME[] = "production";
  static constexpr char BRANCH_NAME[] = "pre-release";
  static const std::string& COMMIT_ID() { return SdkSettings::Current().commitId; }
};

using GeneratorConstantsProxy = GeneratorConstants;

}  // namespace sdk
