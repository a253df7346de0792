#pragma once

#include <string>
#include <string_view>

namespace sdk {

// Implemented by a component that a native plug-in calls by the names of its object and of a method.
class INamedMessageReceiver {
 public:
  virtual ~INamedMessageReceiver() = default;
  // A method that it does not have is ignored.
  virtual void ReceiveMessage(std::string_view _method, const std::string& _text) = 0;
};

// Delivers at once to the receivers on the first active object of that name, if there is one. Main thread only.
void SendNamedMessage(std::string_view _objectName, std::string_view _method, const std::string& _text);

}  // namespace sdk
