/*
 * Checks how rich text is parsed, broken into lines, cut and fitted, and where labels, masks and
 * filled images end up on the screen. The text cases call the parser and layout directly and need
 * no scene. The drawing cases load one, capture the picture and find the box of its red pixels, so
 * whatever they measure has to be red and nothing else in view may be.
 */
#include "engine/ui/label.h"

#include "engine/render/display.h"
#include "engine/ui/text/text_layout.h"
#include "platform/text/utf8.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;

namespace {

// In the fixed-width font, so that a width is a number of characters.
std::string BreakAt(std::string_view _text, float _characters) {
  // Tags are parsed away before the layout, so the result holds only the characters that show.
  // Each line ends in a bar, which makes an empty line visible.
  const TextLayout layout(ParseRichText(_text), Typeface::Mono);
  std::string broken;
  for (const TextLayout::Line& line : layout.Break(_characters * 0.603f).lines) {
    for (size_t i = line.begin; i < line.end; ++i) platform::AppendUtf8(broken, layout.GetGlyphs()[i].character);
    broken += '|';
  }
  return broken;
}

// The box of the pixels that are mostly red, in screen positions.
Rect FindRed() {
  // The picture has half the screen's resolution and its rows run downwards. Pixels are therefore
  // doubled and flipped: in a picture 960 high, the bottom row 959 covers 0 to 2. Without a red
  // pixel the size comes out negative, so a comparison with a real box fails.
  const Bitmap picture = OffscreenDisplay().Capture();
  Vec2 min(1e6f);
  Vec2 max(0);
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      if (picture.At(x, y).r < 128 || picture.At(x, y).g > 64) continue;
      min = glm::min(min, Vec2(x, picture.size.y - 1 - y) * 2.0f);
      max = glm::max(max, Vec2(x + 1, picture.size.y - y) * 2.0f);
    }
  }
  return {min, max - min};
}

}  // namespace

TEST(TextLayout, BreaksLinesAndToleratesCutTags) {
  // Spaces at a break disappear, but a hyphen stays on its line. A word too long for the width is
  // split, and a line takes at least one character however narrow it is. A known tag cut off at
  // the end is dropped, while something that merely looks like a tag is shown as text.
  const std::tuple<const char*, float, const char*> CASES[] = {
      {"", 5, "|"},
      {"one two  three", 7, "one two|three|"},
      {"a\n\nb\n", 9, "a||b||"},
      {"důvodověd ok", 4, "důvo|dově|d ok|"},
      {"level-up -5", 7, "level-|up -5|"},
      {"ab", 0.1f, "a|b|"},
      {"<color=red>a</color></color><b>b", 9, "ab|"},
      {"a<color=#ff0", 9, "a|"},
      {"a</col", 9, "a|"},
      {"1<2 List<int> <color=?>", 99, "1<2 List<int> <color=?>|"},
  };
  for (const auto& [text, width, expected] : CASES) EXPECT_EQ(BreakAt(text, width), expected) << text;

  const auto nested = ParseRichText("<color=red>a<color=#00f>b</color>c</color>d");
  EXPECT_EQ(nested[1].color, Color::BLUE);
  // Closing the inner colour returns to the outer one, and closing that leaves the character with
  // no colour of its own.
  EXPECT_EQ(nested[2].color, Color::RED);
  EXPECT_EQ(nested[3].color, std::nullopt);
}

TEST(RichText, ACutCountsWhatShowsAndNeverSplitsATag) {
  // Tags cost nothing, and those directly after the last counted character are kept, so
  // abc</color> survives a cut at 3. A cut inside a colour leaves its tag open, which the parser
  // accepts. The unknown <int> is ordinary text, so its bracket uses up one of the two.
  const std::tuple<const char*, size_t, const char*> CASES[] = {
      {"abc", 2, "ab"},
      {"abc", 5, "abc"},
      {"<color=#808080FF>abc</color>d", 3, "<color=#808080FF>abc</color>"},
      {"<color=red>ab</color>", 1, "<color=red>a"},
      {"a<b>b</b>c", 2, "a<b>b</b>"},
      {"ab</col", 9, "ab"},
      {"a<int>b", 2, "a<"},
      {"důvodověd", 3, "dův"},
      {"<b>x", 0, "<b>"},
  };
  for (const auto& [text, visible, expected] : CASES) EXPECT_EQ(CutRichText(text, visible), expected) << text;
}

using LabelTest = UiTest;

TEST_F(LabelTest, FitsItsPreferredWidthAndShrinksRatherThanSplitAWord) {
  LoadCanvas("Text: {rect: {size: [100, 400]}, Label: {text: Legendary boots, fontSize: 60}}");
  Label& label = Find<Label>("Text");
  // The preferred width has to be enough for itself. If it fell short by a rounding error, the
  // text would take two lines and the height would be 138 instead of 60 * 1.15 = 69.
  label.GetUi().SetSize({label.GetPreferredWidth(), 400});
  EXPECT_FLOAT_EQ(label.GetPreferredHeight(), 69);

  label.SetShrinkToFit(true);
  EXPECT_EQ(label.GetShownFontSize(), 60);
  label.GetUi().SetSize({200, 400});
  // The size drops until the longer word fits the 200 width, with the words on two lines of 1.15
  // times the font size each, hence 2.3.
  EXPECT_NEAR(label.GetTextRect().size.x, 197, 3);
  EXPECT_NEAR(label.GetTextRect().size.y, label.GetShownFontSize() * 2.3f, 0.1);
}

// A title shows its letters as capitals and keeps its colours; its text stays as written.
TEST_F(LabelTest, ATitleShowsCapitals) {
  LoadCanvas(
      R"(Title: {rect: {size: [900, 100]}, Label: {text: "Paused <color=red>à la</color> 2x!", capitals: true}})");
  Label& title = Find<Label>("Title");
  EXPECT_EQ(title.GetPlainText(), "PAUSED À LA 2X!");
  EXPECT_EQ(title.GetText(), "Paused <color=red>à la</color> 2x!");
  // Equal widths show that the label measures the capitals it draws, not the letters as written.
  const float width = title.GetPreferredWidth();
  title.SetText("PAUSED <color=red>À LA</color> 2X!");
  EXPECT_EQ(title.GetPreferredWidth(), width);
}

TEST_F(LabelTest, CapitalsAreDrawnCentredOnTheScreenAndInTheWorld) {
  LoadCanvas(R"(Text: {rect: {at: [100, 200]}, Label: {text: "<color=red>HEH</color>", fontSize: 150, outline: 0.1}})");
  // The canvas centre is (540, 960), and the offset of (100, 200) gives (640, 1160). Capitals have
  // no descenders, so the box of their pixels shows whether the letters themselves are centred.
  EXPECT_LT(glm::distance(FindRed().Center(), Vec2(640, 1160)), 3);

  LoadScene(R"(
    children:
      Camera: {Camera: {}}
      Damage: {extends: templates/ui/world_canvas, position: [0, 0, 5], Label: {text: H, fontSize: 150, color: red}})");
  EXPECT_LT(glm::distance(FindRed().Center(), Vec2(540, 1440)), 4);
}

TEST_F(LabelTest, MasksAndFillsCutWhatIsDrawn) {
  LoadCanvas(R"(Window: {rect: {anchor: bottom-left, size: [400, 100]}, Mask: {}, children: {
    Clock: {rect: {size: [200, 200]}, Image: {color: red, mode: Filled, fillFrom: Clockwise, fillAmount: 0.25}}}})");
  // The clock is centred in the window and spans 100 to 300 across and -50 to 150 up. A quarter
  // clockwise leaves its top right part, from (200, 50) to (300, 150), and the mask cuts that at
  // the window's height of 100.
  EXPECT_THAT(FindRed(), IsBox(200, 50, 100, 50));
}
