#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace sdk {

struct ConversionLevel {
  std::string keyword;
  // A tracking address.
  std::string link;
};
BOOST_DESCRIBE_STRUCT(ConversionLevel, (), (keyword, link))

// The steps by which the house-ad engine measures what an install was worth. Fields are named as the JSON keys.
struct ConversionModel {
  // Indented JSON.
  std::string ToString() const;

  std::string name;
  std::string keyword;
  std::string ad_type;
  std::vector<ConversionLevel> levels;
};
BOOST_DESCRIBE_STRUCT(ConversionModel, (), (name, keyword, ad_type, levels))

}  // namespace sdk
