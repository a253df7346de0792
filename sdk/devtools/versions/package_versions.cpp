#include "sdk/devtools/versions/package_versions.h"

#include "sdk/core/runtime/console_port.h"
#include "sdk/networks/telemetry/quor_trace_package_versions.h"

namespace sdk {
namespace {

using platform::DateTime;

// A module's own entry, then the libraries that it was built against.
class VersionList : public IOnPackageVersionAdd {
 public:
  VersionList(std::initializer_list<PackageVersion> _versions) : packageVersions(_versions) {}
  void OnPackageVersionAdd() override { ConsolePort::AddSDKVersion(packageVersions); }

 private:
  std::vector<PackageVersion> packageVersions;
};

struct QuorvexBasePackageVersions : VersionList {
  QuorvexBasePackageVersions() : VersionList({{"Quorvex Base", "2.0.146", DateTime(2024, 5, 15)}}) {}
};

struct IronSourceMediationPackageVersions : VersionList {
  IronSourceMediationPackageVersions()
      : VersionList({{"Quorvex IronSourceMediation", "2.0.29", DateTime(2024, 4, 15)},
                     {"Ad Exchange SDK", "8.0.0", {}},
                     {"Network A SDK", "4.10.0", {}},
                     {"Network A adapter", "4.3.37", {}},
                     {"Network B SDK", "7.1.0", {}},
                     {"Network B adapter", "4.3.23", {}},
                     {"Network C SDK", "10.6.6", {}},
                     {"Network C adapter", "4.3.24", {}}}) {}
};

struct QuorAdsPackageVersions : VersionList {
  QuorAdsPackageVersions()
      : VersionList({{"Quorvex QuorAds", "2.0.18", DateTime(2024, 4, 22)},
                     {"Media player", "2.12.1", {}},
                     {"GIF drawable", "1.2.24", {}}}) {}
};

struct SingularGeneralPackageVersions : VersionList {
  SingularGeneralPackageVersions()
      : VersionList({{"Quorvex SingularGeneral", "2.0.10", DateTime(2024, 4, 25)},
                     {"Attribution plug-in", "4.3.2", {}},
                     {"Attribution SDK", "12.5.4", {}}}) {}
};

struct SuperAwesomePackageVersions : VersionList {
  SuperAwesomePackageVersions()
      : VersionList({{"Quorvex SuperAwesome", "2.0.6", DateTime(2024, 5, 2)},
                     {"Family Ads engine SDK", "9.3.4", {}},
                     {"Family Ads Android SDK", "9.3.2", {}}}) {}
};

struct FirebaseAnalyticsPackageVersions : VersionList {
  FirebaseAnalyticsPackageVersions()
      : VersionList(
            {{"Quorvex FirebaseAnalytics", "2.0.8", DateTime(2024, 4, 12)}, {"Analytics plug-in", "11.8.1", {}}}) {}
};

struct EngineAnalyticsPackageVersions : VersionList {
  EngineAnalyticsPackageVersions()
      : VersionList(
            {{"Quorvex EngineAnalytics", "2.0.4", DateTime(2024, 5, 8)}, {"Analytics service package", "4.0.1", {}}}) {}
};

struct FirebaseCorePackageVersions : VersionList {
  FirebaseCorePackageVersions()
      : VersionList({{"Quorvex Firebase", "2.0.7", DateTime(2024, 4, 12)},
                     {"Analytics core plug-in", "11.8.1", {}},
                     {"Android analytics library", "21.5.1", {}},
                     {"Android common library", "20.4.2", {}},
                     {"Android services base", "18.3.0", {}}}) {}
};

template <class... Lists>
void Collect() {
  (Lists().OnPackageVersionAdd(), ...);
}

}  // namespace

void PackageVersions::Init() {
  Collect<QuorvexBasePackageVersions, IronSourceMediationPackageVersions, QuorAdsPackageVersions,
          SingularGeneralPackageVersions, QuorTracePackageVersions, SuperAwesomePackageVersions,
          FirebaseAnalyticsPackageVersions, EngineAnalyticsPackageVersions, FirebaseCorePackageVersions>();
}

}  // namespace sdk
