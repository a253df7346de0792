#pragma once

#include <optional>
#include <string>

#include "platform/time/date_time.h"

namespace sdk {

// One line of a module's version list: the module itself, with its release date, or a library that it was built with.
struct PackageVersion {
  // "Quorvex Base: 2.0.146 May 15, 2024". Without a date it ends with the blank.
  std::string ToString() const;

  std::string name;
  std::string version;
  std::optional<platform::DateTime> date;
};

// Implemented by each module's version list, which hands itself to the developer console when asked.
class IOnPackageVersionAdd {
 public:
  virtual ~IOnPackageVersionAdd() = default;
  virtual void OnPackageVersionAdd() = 0;
};

}  // namespace sdk
