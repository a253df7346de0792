/*
 * Holds the telemetry module's version entry, passes it to the console and reads the major and
 * minor numbers out of its text.
 */
#include "sdk/networks/telemetry/quor_trace_package_versions.h"

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/runtime/console_port.h"

namespace sdk {
namespace {

int GetVersionPart(size_t _index) {
  const std::string& version = QuorTracePackageVersions::packageVersions().front().version;
  // For 2.0.26, index 0 gives 2 and index 1 gives 0. A missing part or one that is not a number
  // throws.
  return platform::ParseInt(platform::Split(version, ".").at(_index)).value();
}

}  // namespace

const std::vector<PackageVersion>& QuorTracePackageVersions::packageVersions() {
  static const std::vector<PackageVersion> versions = {
      {"Quorvex QuorTrace", "2.0.26", platform::DateTime(2024, 5, 13)}};
  return versions;
}

int QuorTracePackageVersions::GetMajorVersion() { return GetVersionPart(0); }

int QuorTracePackageVersions::GetMinorVersion() { return GetVersionPart(1); }

void QuorTracePackageVersions::OnPackageVersionAdd() { ConsolePort::AddSDKVersion(packageVersions()); }

}  // namespace sdk
