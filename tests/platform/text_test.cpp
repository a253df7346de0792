/*
 * Pins down the edge cases of the text helpers: number formatting and parsing, splitting, UTF-8,
 * percent encoding and URIs, with failure reported as an empty optional.
 */
#include <gmock/gmock.h>

#include "platform/text/numbers.h"
#include "platform/text/percent_encoding.h"
#include "platform/text/strings.h"
#include "platform/text/uri.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Numbers, PrintShortAndRoundHalvesToEven) {
  EXPECT_EQ(FormatNumber(0.1f), "0.1");
  EXPECT_EQ(FormatNumber(3.0), "3");
  EXPECT_EQ(FormatNumber(-0.0f), "0");
  EXPECT_EQ(FormatDecimals(100, 2), "100");
  EXPECT_EQ(FormatDecimals(0.00012, 10), "0.00012");
  // Rounding -0.4 to no decimals gives negative zero, which must print without its sign.
  EXPECT_EQ(FormatFixed(-0.4, 0), "0");
  // Both 2.5 and 3.5 lie halfway, and each goes to its even neighbour, 2 and 4. Values beyond int
  // stop at its limit.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(RoundToInt(1e30), INT_MAX);
}

TEST(Numbers, ParseOnlyWholeTexts) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  // 2147483648 is one more than the largest int; it is refused, not clamped as RoundToInt does.
  for (const char* text : {"", "1x", "1.0", "+-1", "2147483648", "0x10"})
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e999"}) EXPECT_EQ(ParseDouble(text), std::nullopt) << text;
}

TEST(Strings, SplitKeepsEmptyParts) {
  EXPECT_THAT(Split("a||b|", "|"), ElementsAre("a", "", "b", ""));
  EXPECT_EQ(ReplaceAll("a\"b\"", "\"", "\\\""), "a\\\"b\\\"");
  EXPECT_EQ(Trim(" \n"), "");
}

TEST(Utf8, CountsCodePointsAndSurvivesBrokenBytes) {
  const std::string text = "aé€🦊";
  EXPECT_EQ(Utf8Length(text), 4u);
  // The fox lies above U+FFFF and takes two UTF-16 units, so four code points make five units.
  EXPECT_EQ(Utf16Length(text), 5u);
  EXPECT_EQ(Utf8Substring(text, 1, 2), "é€");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  // Each byte that cannot be decoded gives one U+FFFD: two for C0 AF, and two for the three-byte
  // sequence cut off after E2 82.
  EXPECT_EQ(DecodeUtf8("\xC0\xAFz\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(PercentEncoding, EncodesAndDecodes) {
  EXPECT_EQ(PercentEncode("a b/é~"), "a%20b%2F%C3%A9~");
  EXPECT_EQ(PercentEncodeQueryValue("a:b/c&d=1 +#%"), "a:b/c%26d=1%20%2B%23%25");
  // Broken escapes such as %zz and a cut-off %4 stay as they are.
  EXPECT_EQ(FormDecode("a+%2B%c3%a9%zz%4"), "a +é%zz%4");
}

TEST(Uri, SplitsAbsoluteUrisOnly) {
  // Scheme and host become lower case, the user name and fragment are dropped, and the path keeps
  // its case.
  const Uri uri = Uri::TryParse("HTTP://me@Host:80/A/b?x=1#top").value();
  EXPECT_THAT((std::array{uri.scheme, uri.authority, uri.path, uri.query}),
              ElementsAre("http", "host:80", "/A/b", "?x=1"));
  for (const char* text :
       {"", "open", "/a?b=c:d", "://host", "1a://host", "a://ho st", "a://host:port", "a://b/\n/c"}) {
    EXPECT_FALSE(Uri::TryParse(text)) << text;
  }
}

}  // namespace
}  // namespace platform
