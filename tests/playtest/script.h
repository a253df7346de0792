#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

// A script that makes no sense.
class ScriptError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// One command of a script. Reading an argument that is missing or of the wrong kind throws ScriptError.
struct Line {
  struct Argument {
    std::string text;
    bool isQuoted = false;
  };

  std::filesystem::path file;
  int number = 0;
  std::string source;
  std::string command;
  std::vector<Argument> arguments;

  bool Has(size_t _index) const { return _index < arguments.size(); }
  bool IsNumber(size_t _index) const;
  const std::string& Text(size_t _index) const;
  double Number(size_t _index) const;
  double NumberOr(size_t _index, double _default) const { return Has(_index) ? Number(_index) : _default; }

  // "file:number: source".
  std::string Describe() const;
};

// The commands of a file, or of standard input for "-", with every `include` worked out. Throws ScriptError.
std::vector<Line> ReadScript(const std::filesystem::path& _file);

}  // namespace playtest
