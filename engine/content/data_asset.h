#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/core/tracked.h"

namespace engine {

// Base of the records that live in a file of their own under content/data. Each file is loaded once, and every
// shared_ptr field that names it gets the same record.
class DataAsset : public Tracked {
 public:
  std::string GetAssetName() const { return assetPath.substr(assetPath.rfind('/') + 1); }

 private:
  friend class Content;

  // Such as "data/stages/meadows"; empty for a record written inline or made in code.
  std::string assetPath;
  BOOST_DESCRIBE_CLASS(DataAsset, (), (), (), ())
};

}  // namespace engine
