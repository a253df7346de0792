#pragma once

#include <functional>
#include <string>

namespace engine {

// Copied text. It stays within the process until a window connects the desktop's clipboard.
class Clipboard {
 public:
  static std::string GetText();
  static void SetText(const std::string& _text);

  // Two empty functions disconnect it again.
  static void Connect(std::function<std::string()> _read, std::function<void(const std::string&)> _write);
};

}  // namespace engine
