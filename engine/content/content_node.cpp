/*
 * Gives typed access to YAML nodes and merges them. The As... readers check a value's kind and
 * text, and report trouble through Fail with the place where it was written. Overlay merges by
 * recursion: it replaces scalars and lists, fetches bases through ContentFiles::Read, which
 * overlays them in turn, and hands map entries to OverlayEntry or OverlayChild, which call Overlay
 * again.
 */
#include "engine/content/content_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/content/content_files.h"

namespace engine {
namespace {

template <class Number>
bool ParseWhole(const std::string& _text, Number& _number) {
  const char* end = _text.data() + _text.size();
  const auto result = std::from_chars(_text.data(), end, _number);
  // from_chars stops at the first character it can't use, so the text must also be used up: "12px"
  // fails, and so does "4.0" as an integer. Empty text fails too, so an empty node is no number.
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

void ContentNode::Fail(std::string_view _problem) const {
  throw ContentError(file ? fmt::format("{}:{}: {}", *file, line, _problem) : std::string(_problem));
}

void ContentNode::Expect(Kind _kind, const char* _description) const {
  if (kind != _kind && kind != Kind::Empty) Fail(fmt::format("expected {}", _description));
}

ContentNode ContentNode::KeyAsValue() const {
  ContentNode value;
  value.ResetTo(Kind::Scalar, *this);
  value.text = key;
  return value;
}

const std::string& ContentNode::AsText() const {
  Expect(Kind::Scalar, "a single value");
  return text;
}

bool ContentNode::AsBool() const {
  if (AsText() != "true" && text != "false") Fail(fmt::format("expected true or false, not '{}'", text));
  return text == "true";
}

long long ContentNode::AsInteger(long long _min, long long _max) const {
  long long value = 0;
  if (!ParseWhole(AsText(), value)) Fail(fmt::format("expected a whole number, not '{}'", text));
  if (value < _min || value > _max) Fail(fmt::format("{} is not between {} and {}", value, _min, _max));
  return value;
}

double ContentNode::AsNumber() const {
  double value = 0;
  if (!ParseWhole(AsText(), value) || !std::isfinite(value)) Fail(fmt::format("expected a number, not '{}'", text));
  return value;
}

const std::vector<ContentNode>& ContentNode::AsList() const {
  Expect(Kind::List, "a list");
  return items;
}

const std::vector<ContentNode>& ContentNode::AsMap() const {
  Expect(Kind::Map, "a map of names to values");
  return items;
}

const ContentNode* ContentNode::Find(std::string_view _key) const {
  if (kind != Kind::Map) return nullptr;
  const auto found = std::ranges::find(items, _key, &ContentNode::key);
  return found == items.end() ? nullptr : &*found;
}

std::vector<ContentNode>::iterator ContentNode::FindEntry(std::string_view _key) {
  return std::ranges::find(items, _key, &ContentNode::key);
}

// Leaves the key alone, since the node stays under the same name in its parent.
void ContentNode::ResetTo(Kind _kind, const ContentNode& _place) {
  kind = _kind;
  text = _place.text;
  items.clear();
  file = _place.file;
  line = _place.line;
}

void ContentNode::Overlay(const ContentNode& _other) {
  if (_other.kind != Kind::Map) {
    // A bare `Button:` asks for the component, and must not wipe what a base gave it.
    if (_other.IsEmpty() && kind == Kind::Map) return;
    ResetTo(_other.kind, _other);
    // Items are laid over empty nodes and not simply copied, so that an extends inside a list is
    // worked out too.
    for (const ContentNode& item : _other.items) items.emplace_back().Overlay(item);
    return;
  }

  const ContentNode* bases = _other.Find("extends");
  const ContentNode* type = _other.Find("type");
  // A change of type starts the map afresh, so fields of the old type don't linger: type A with
  // speed 3, overlaid with type B, has no speed unless B's map gives one.
  const bool changesType = type && Find("type") && Find("type")->text != type->text;
  if (kind != Kind::Map || bases || changesType) ResetTo(Kind::Map, _other);
  if (bases) StartFromBases(*bases);

  for (const ContentNode& entry : _other.items) {
    if (&entry == bases) continue;
    if (entry.key == "children" && entry.kind == Kind::Map) {
      for (const ContentNode& child : entry.items) OverlayChild(child.key, child);
    } else {
      OverlayEntry(entry.key, entry);
    }
  }
}

void ContentNode::StartFromBases(const ContentNode& _paths) {
  if (_paths.kind != Kind::List) return Overlay(ContentFiles::Read(_paths.AsText(), _paths));
  // Bases are laid down in order, so where two set the same key the later one wins. The map's own
  // entries follow in Overlay and go over them all.
  for (const ContentNode& path : _paths.items) Overlay(ContentFiles::Read(path.AsText(), path));
}

void ContentNode::OverlayEntry(std::string_view _key, const ContentNode& _value) {
  auto entry = FindEntry(_key);
  if (entry == items.end()) {
    items.emplace_back().key = _key;
    items.back().Overlay(_value);
  } else if (_value.text == "remove" && entry->kind != Kind::Scalar) {
    // Only an entry that is not a scalar can be removed this way; for a scalar the word is simply
    // its new text.
    items.erase(entry);
  } else {
    entry->Overlay(_value);
  }
}

// Walks a path such as Body/Arm, one name per call. Body must already be among the children, while
// the last name may be new and is then added.
void ContentNode::OverlayChild(std::string_view _path, const ContentNode& _child) {
  if (kind != Kind::Map) ResetTo(Kind::Map, _child);
  if (!Find("children")) items.emplace_back().key = "children";
  // Looked up only now, because adding an entry may move the others in memory.
  ContentNode& children = *FindEntry("children");
  if (children.kind != Kind::Map) children.ResetTo(Kind::Map, _child);

  const size_t slash = _path.find('/');
  const std::string_view name = _path.substr(0, slash);
  if (slash != std::string_view::npos) {
    if (!children.Find(name)) _child.Fail(fmt::format("there is no child '{}' to change", name));
    return children.FindEntry(name)->OverlayChild(_path.substr(slash + 1), _child);
  }

  children.OverlayEntry(name, _child);
  if (const ContentNode* before = _child.Find("before")) {
    // The entry is taken out before the sibling is looked up, so naming itself fails. With
    // children A, B and C, a C that says before A gives C, A, B.
    const auto entry = children.FindEntry(name);
    ContentNode moved = std::move(*entry);
    children.items.erase(entry);
    moved.items.erase(moved.FindEntry("before"));
    if (!children.Find(before->AsText())) before->Fail(fmt::format("there is no sibling '{}'", before->text));
    children.items.insert(children.FindEntry(before->text), std::move(moved));
  }
}

}  // namespace engine
