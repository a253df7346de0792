/*
 * Reduces HTML to a flat list of text blocks in one forward pass, without building a tree.
 * FromHtml eats its input through TakeThrough, which shortens the view it is given, so text and
 * tags come off the front in turn. Text gathers in one open block until a tag outside INLINE_TAGS
 * closes it and opens the next. Readable cleans a text once its pieces are joined.
 */
#include "standins/browser/text_page.h"

#include <algorithm>

#include "platform/text/strings.h"

namespace standins {
namespace {

using Kind = TextPage::Block::Kind;

constexpr size_t MAX_HTML_BYTES = 256 << 10;
constexpr size_t MAX_BLOCKS = 500;
constexpr std::string_view INLINE_TAGS[] = {"b", "i", "u", "em", "strong", "span", "small", "code", "sub", "sup"};
// The ampersand comes last, so that what it uncovers is not decoded again.
constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&copy;", "©"}, {"&amp;", "&"}};

// Bytes are compared as unsigned, since a signed char would make the bytes of non-ASCII UTF-8
// letters count as control characters. Entities are decoded after spaces are collapsed, so a run
// of `&nbsp;` keeps its width.
std::string Readable(std::string _text) {
  std::ranges::replace_if(
      _text, [](unsigned char _byte) { return _byte < ' '; }, ' ');
  _text = platform::Join(platform::SplitNonEmpty(_text, " "), " ");
  for (const auto& [entity, character] : ENTITIES) _text = platform::ReplaceAll(_text, entity, character);
  return _text;
}

// Removes and returns what comes before `_end`, and removes `_end` too.
std::string_view TakeThrough(std::string_view& _text, std::string_view _end) {
  // If `_end` is absent, the whole text is taken and the view becomes empty, so an unclosed tag
  // still lets the loop in FromHtml end.
  const std::string_view taken = _text.substr(0, _text.find(_end));
  _text.remove_prefix(std::min(taken.size() + _end.size(), _text.size()));
  return taken;
}

std::string AddressIn(std::string_view _tag) {
  TakeThrough(_tag, "href=");
  // The bool serves as a length: one character if the value is quoted, otherwise none, and then a
  // space ends the address.
  const std::string_view quote = _tag.substr(0, _tag.starts_with('"') || _tag.starts_with('\''));
  _tag.remove_prefix(quote.size());
  return Readable(std::string(TakeThrough(_tag, quote.empty() ? " " : quote)));
}

TextPage::Block BlockOpenedBy(const std::string& _name, std::string_view _tag) {
  if (_name == "h1") return {.kind = Kind::Heading};
  if (_name == "h2" || _name == "h3" || _name == "h4") return {.kind = Kind::Subheading};
  if (_name == "a") return {.kind = Kind::Link, .address = AddressIn(_tag)};
  return {.text = _name == "li" ? "• " : ""};
}

}  // namespace

TextPage TextPage::FromHtml(std::string_view _html) {
  _html = _html.substr(0, MAX_HTML_BYTES);
  TextPage page;
  Block block;
  const auto finishBlock = [&] {
    block.text = Readable(block.text);
    if (!block.text.empty() && block.text != "•") page.blocks.push_back(block);
  };

  while (!_html.empty() && page.blocks.size() < MAX_BLOCKS) {
    block.text += TakeThrough(_html, "<");
    const std::string_view tag = TakeThrough(_html, _html.starts_with("!--") ? "-->" : ">");
    const std::string name = platform::ToLower(tag.substr(0, tag.find_first_of(" \t\r\n")));
    if (name == "title") {
      page.title = Readable(std::string(TakeThrough(_html, "</title>")));
    } else if (name == "script" || name == "style") {
      TakeThrough(_html, "</" + name + ">");
    } else if (std::ranges::count(INLINE_TAGS, name.substr(name.starts_with('/'))) == 0) {
      finishBlock();
      block = BlockOpenedBy(name, tag);
    }
  }
  // This cannot exceed MAX_BLOCKS: when the limit ends the loop, the block just opened holds at
  // most a bullet, which finishBlock drops.
  finishBlock();
  return page;
}

}  // namespace standins
