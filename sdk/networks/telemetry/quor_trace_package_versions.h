#pragma once

#include <vector>

#include "sdk/core/runtime/package_version.h"

namespace sdk {

// The telemetry module's version list. The first two numbers of its own version go into every record.
class QuorTracePackageVersions : public IOnPackageVersionAdd {
 public:
  static const std::vector<PackageVersion>& packageVersions();
  static int GetMajorVersion();
  static int GetMinorVersion();

  void OnPackageVersionAdd() override;
};

}  // namespace sdk
