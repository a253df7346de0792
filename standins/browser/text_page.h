#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standins {

// A web page reduced to its text: headings, paragraphs, list items and links, each as a block of its own.
struct TextPage {
  struct Block {
    enum class Kind { Heading, Subheading, Paragraph, Link };

    Kind kind = Kind::Paragraph;
    std::string text;
    // Of a link.
    std::string address;

    bool operator==(const Block&) const = default;
  };

  // Any text gives a page. Scripts and styles are dropped, and so is the end of a page that is unreasonably long.
  static TextPage FromHtml(std::string_view _html);

  std::string title;
  std::vector<Block> blocks;
};

}  // namespace standins
