#include "platform/json/indented.h"

#include <fmt/format.h>

#include "platform/json/json.h"
#include "platform/text/strings.h"

namespace platform {

std::string ToIndentedJson(const Json& _value) {
  std::vector<std::string> items;
  if (_value.IsArray()) {
    for (const Json& element : _value.AsArray()) items.push_back(ToIndentedJson(element));
  } else if (_value.IsObject()) {
    for (const auto& [name, member] : _value.AsObject())
      items.push_back(fmt::format("\"{}\": {}", EscapeJson(name), ToIndentedJson(member)));
  }
  if (items.empty()) return _value.ToString();

  // Line breaks within texts are escaped, so every one here is part of the layout.
  const std::string lines = ReplaceAll("\n" + Join(items, ",\n"), "\n", "\n    ");
  return _value.IsArray() ? "[" + lines + "\n]" : "{" + lines + "\n}";
}

}  // namespace platform
