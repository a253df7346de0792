#pragma once

#include <string>

namespace sdk {

// What one ad impression earned, as its network reports it.
struct ImpressionData {
  std::string impression_id;
  std::string ad_placement;
  std::string ad_platform;
  std::string ad_source;
  std::string ad_unit_id;
  std::string ad_unit_name;
  std::string ad_format;
  std::string currency;
  double value = 0;
};

}  // namespace sdk
