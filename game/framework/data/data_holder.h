#pragma once

#include <memory>
#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes {

// An authored list of data assets of any kinds.
class DataHolder : public DataAsset {
 public:
  const std::vector<std::shared_ptr<DataAsset>>& GetData() const { return data; }

  template <class T>
  std::vector<std::shared_ptr<T>> GetDataOfType() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& asset : data) {
      if (auto match = std::dynamic_pointer_cast<T>(asset)) found.push_back(std::move(match));
    }
    return found;
  }

 private:
  std::vector<std::shared_ptr<DataAsset>> data;
  BOOST_DESCRIBE_CLASS(DataHolder, (DataAsset), (), (), (data))
};

// A list that is one element of another authored list or record.
template <class T>
struct NestedArray {
  std::vector<T> Array;
  BOOST_DESCRIBE_CLASS(NestedArray, (), (Array), (), ())
};

}  // namespace Prototypes
