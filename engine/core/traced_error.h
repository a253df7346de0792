#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A programming error that remembers the calls leading up to it. By the time the main loop catches and logs it, the
// stack is gone.
class TracedError : public std::logic_error {
 public:
  explicit TracedError(const std::string& _message);

  // One function to a line, innermost first.
  const std::string& GetTrace() const { return trace; }

 private:
  std::string trace;
};

}  // namespace engine
