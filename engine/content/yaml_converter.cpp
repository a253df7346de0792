/*
 * Parses a YAML file into a tree of ContentNode by recursion, giving each node its file and line
 * for later error messages. Failures of the YAML library leave as ContentError.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <set>

#include "engine/content/content_node.h"

namespace engine {

// Turns the YAML library's tree into ours.
class YamlConverter {
 public:
  // Inserting a known name yields the existing element, and a set never moves its elements, so the
  // pointer stays valid.
  explicit YamlConverter(const std::string& _file) : file(&*fileNames.insert(_file).first) {}

  ContentNode Convert(const YAML::Node& _yaml, int _line) const {
    ContentNode node;
    node.file = file;
    node.line = _line;
    if (_yaml.IsScalar()) {
      node.kind = ContentNode::Kind::Scalar;
      node.text = _yaml.Scalar();
    } else if (_yaml.IsSequence()) {
      node.kind = ContentNode::Kind::List;
      for (const YAML::Node& item : _yaml) node.items.push_back(Convert(item, item.Mark().line + 1));
    } else if (_yaml.IsMap()) {
      node.kind = ContentNode::Kind::Map;
      for (const auto& pair : _yaml) {
        // An entry takes the line of its key, since a nested value may start further down. Marks
        // count from 0, hence the 1.
        ContentNode entry = Convert(pair.second, pair.first.Mark().line + 1);
        entry.key = pair.first.Scalar();
        if (node.Find(entry.key)) entry.Fail(fmt::format("'{}' is given twice", entry.key));
        node.items.push_back(std::move(entry));
      }
    }
    return node;
  }

 private:
  // Nodes point into this set rather than each carrying a copy of the name.
  static inline std::set<std::string> fileNames;

  const std::string* file;
};

ContentNode ContentNode::ParseFile(const std::filesystem::path& _file) {
  std::error_code error;
  // With an error code a failed file query counts as a missing file and does not throw.
  if (!std::filesystem::is_regular_file(_file, error)) throw ContentError(_file.string() + ": there is no such file");
  try {
    return YamlConverter(_file.string()).Convert(YAML::LoadFile(_file.string()), 1);
  } catch (const YAML::BadFile&) {
    // BadFile derives from Exception, so it has to be caught first.
    throw ContentError(_file.string() + ": the file cannot be read");
  } catch (const YAML::Exception& problem) {
    throw ContentError(fmt::format("{}:{}: {}", _file.string(), problem.mark.line + 1, problem.msg));
  }
}

}  // namespace engine
