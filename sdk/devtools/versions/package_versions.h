#pragma once

namespace sdk {

// Collects the version lists of the SDK's modules, each of which becomes a row of the console's Versions tab.
class PackageVersions {
 public:
  static void Init();
};

}  // namespace sdk
