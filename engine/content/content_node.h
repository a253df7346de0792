#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Something wrong in a content or settings file. The message begins with the file and line where there are any.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value of a YAML file, which remembers where it was written. Each As... throws ContentError for a value of another
// kind, except that an empty value passes for an empty text, list or map.
class ContentNode {
 public:
  enum class Kind { Empty, Scalar, List, Map };

  static ContentNode ParseFile(const std::filesystem::path& _file);

  // Lays `_other` over this value. Maps merge key by key and anything else is replaced. A map that says `extends: path`
  // starts from that content file instead; docs/content.md has the rest of the rules.
  void Overlay(const ContentNode& _other);

  Kind GetKind() const { return kind; }
  bool IsEmpty() const { return kind == Kind::Empty; }

  // The key that this value has in its map.
  const std::string& GetKey() const { return key; }
  ContentNode KeyAsValue() const;

  const std::string& AsText() const;
  bool AsBool() const;
  long long AsInteger(long long _min, long long _max) const;
  double AsNumber() const;
  const std::vector<ContentNode>& AsList() const;
  // The entries in the order of writing.
  const std::vector<ContentNode>& AsMap() const;

  // Null when this map has no such key.
  const ContentNode* Find(std::string_view _key) const;

  [[noreturn]] void Fail(std::string_view _problem) const;

 private:
  friend class YamlConverter;

  void Expect(Kind _kind, const char* _description) const;
  void ResetTo(Kind _kind, const ContentNode& _place);
  void StartFromBases(const ContentNode& _paths);
  void OverlayEntry(std::string_view _key, const ContentNode& _value);
  void OverlayChild(std::string_view _path, const ContentNode& _child);
  std::vector<ContentNode>::iterator FindEntry(std::string_view _key);

  Kind kind = Kind::Empty;
  std::string key;
  std::string text;
  std::vector<ContentNode> items;
  const std::string* file = nullptr;
  int line = 0;
};

}  // namespace engine
