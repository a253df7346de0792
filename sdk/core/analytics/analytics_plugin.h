#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/callback.h"

namespace sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing, UnavailableOther)

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;

  bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The outside analytics SDK, as far as this game uses it. Main thread only.
class AnalyticsPlugin {
 public:
  virtual ~AnalyticsPlugin() = default;

  // Answers on a later frame.
  virtual void CheckAndFixDependencies(engine::Callback<DependencyStatus> _onChecked) = 0;
  virtual void SetCollectionEnabled(bool _isEnabled) = 0;
  virtual void LogEvent(const std::string& _name, const AnalyticsParameters& _parameters) = 0;
};

}  // namespace sdk
