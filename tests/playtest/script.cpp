/*
 * Turns script text into a flat list of lines, each with its file and number for messages. Append
 * splits the text, drops lines without a command and puts an included file's lines where the
 * include stood. The accessors of Line check an argument when a command asks for it.
 */
#include "tests/playtest/script.h"

#include <fmt/format.h>

#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/files/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace playtest {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 16;

// Puts the line into the message, because errors in reading reach main, which prints nothing else.
[[noreturn]] void Reject(const Line& _line, std::string_view _problem) {
  throw ScriptError(fmt::format("{}\n{}", _line.Describe(), _problem));
}

void SplitIntoWords(Line& _line) {
  std::istringstream stream(_line.source);
  // A # starts a comment only where a word would begin: `tap a#b # note` gives `tap` and `a#b`.
  for (Line::Argument word; !(stream >> std::ws).eof() && stream.peek() != '#';) {
    word.isQuoted = stream.peek() == '"';
    if (!(stream >> std::quoted(word.text))) Reject(_line, "a quotation mark is missing");
    if (_line.command.empty()) {
      _line.command = word.text;
    } else {
      _line.arguments.push_back(word);
    }
  }
}

void Append(const std::filesystem::path& _file, const std::string& _text, int _depth, std::vector<Line>& _lines) {
  int number = 0;
  for (const std::string& source : platform::Split(_text, "\n")) {
    Line line{_file, ++number, platform::Trim(source)};
    SplitIntoWords(line);
    if (line.command == "include") {
      if (line.arguments.size() != 1) Reject(line, "expected: include FILE");
      // Loops are caught by depth alone, without comparing paths.
      if (_depth == MAX_INCLUDE_DEPTH) Reject(line, "the file includes itself");
      // Relative to the including file; for standard input, to the working directory.
      const std::filesystem::path included = _file.parent_path() / line.Text(0);
      const std::optional<std::string> text = platform::TryReadFile(included);
      if (!text) Reject(line, "there is no such file");
      Append(included, *text, _depth + 1, _lines);
    } else if (!line.command.empty()) {
      _lines.push_back(std::move(line));
    }
  }
}

}  // namespace

bool Line::IsNumber(size_t _index) const {
  // A number in quotes counts as text.
  return Has(_index) && !arguments[_index].isQuoted && platform::ParseDouble(arguments[_index].text);
}

const std::string& Line::Text(size_t _index) const {
  if (!Has(_index)) throw ScriptError("an argument is missing");
  return arguments[_index].text;
}

double Line::Number(size_t _index) const {
  // If the argument is missing, Text throws its own error first.
  if (!IsNumber(_index)) throw ScriptError(fmt::format("expected a number, not '{}'", Text(_index)));
  return *platform::ParseDouble(Text(_index));
}

std::string Line::Describe() const { return fmt::format("{}:{}: {}", file.string(), number, source); }

std::vector<Line> ReadScript(const std::filesystem::path& _file) {
  std::vector<Line> lines;
  Append(_file, _file == "-" ? std::string(std::istreambuf_iterator(std::cin), {}) : platform::ReadFile(_file), 0,
         lines);
  return lines;
}

}  // namespace playtest
