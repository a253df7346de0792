/*
 * Runs the game in this process and acts on it through the input queue, stepping frames so that
 * each input takes effect. Launch has to come first, since it creates the program that the frames
 * belong to. Actions on a named target look it up among the visible labels and active objects,
 * frame after frame, until it can be tapped or time runs out. Waiting goes through RunUntil, which
 * checks a condition while the game runs. Fail adds a description of the screen to whatever went
 * wrong.
 */
#include "tests/playtest/driver.h"

#include <cctype>
#include <ranges>

#include "app/program.h"
#include "engine/core/viewport.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_queries.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"

namespace playtest {
namespace {

using namespace engine;
using enum PointerInput::Action;

// A target that moves less than this in a frame, in reference pixels, is at rest.
constexpr float REST_DISTANCE = 1;
// One that never rests, such as a bobbing button, is tapped after this long.
constexpr double MAX_REST_WAIT_SECONDS = 1;

// The narrowest, the commonest and the widest portrait window, in window pixels.
struct Shape {
  std::string_view name;
  glm::ivec2 size;
};
// The names end up in file names, which is why they have an x where a ratio has a colon.
constexpr Shape SHAPES[] = {{"9x21", {540, 1260}}, {"9x16", {540, 960}}, {"3x4", {720, 960}}};
// Frames for a screen to lay itself out anew after the window changes shape.
constexpr int RESHAPE_FRAMES = 2;

std::string OnOneLine(std::string_view _text) {
  // Line breaks and runs of spaces shrink to single spaces, so a label wrapped as "Level\n 2" is
  // found as "Level 2".
  return platform::Join(platform::SplitNonEmpty(platform::ReplaceAll(_text, "\n", " "), " "), " ");
}

// A title shows its words in capitals, which the script need not write so.
std::string AsShownBy(const ScreenItem& _label, std::string_view _text) {
  std::string shown(_text);
  const Ref<Label> label = _label.object->GetComponent<Label>();
  if (!label || !label->HasCapitals()) return shown;
  // The inner cast is needed because toupper is undefined for negative values, which bytes of
  // non-English letters can have as plain char.
  for (char& each : shown) each = static_cast<char>(std::toupper(static_cast<unsigned char>(each)));
  return shown;
}

// A match counts only if neither end falls between two letters or digits. For "art" in "start
// art", the match at 2 is refused because a "t" precedes it, and the search goes on from 3 to find
// the one at 6.
bool HoldsWords(std::string_view _text, std::string_view _words) {
  const auto splitsWord = [&](size_t _gap) {
    return _gap > 0 && _gap < _text.size() && std::isalnum(static_cast<unsigned char>(_text[_gap - 1])) &&
           std::isalnum(static_cast<unsigned char>(_text[_gap]));
  };
  for (size_t at = _text.find(_words); at != std::string_view::npos; at = _text.find(_words, at + 1)) {
    if (!splitsWord(at) && !splitsWord(at + _words.size())) return true;
  }
  return false;
}

std::string DescribeItems(std::string_view _kind, const std::vector<ScreenItem>& _items) {
  std::string lines;
  for (const ScreenItem& item : _items) {
    // Each entry begins with a line break so that lists can be appended to a heading. The centre
    // is in the same coordinates that Tap takes.
    lines += fmt::format("\n  {} {:4.0f} {:4.0f}  {}", _kind, item.box.Center().x, item.box.Center().y,
                         item.object->GetName());
    if (!item.text.empty()) lines += fmt::format(" \"{}\"", OnOneLine(item.text));
  }
  return lines;
}

}  // namespace

Driver::Driver(std::filesystem::path _shotFolder) : shotFolder(std::move(_shotFolder)) {}

// Defined here because destroying the unique_ptr members needs the full types, which the header
// only declares.
Driver::~Driver() = default;

void Driver::Launch(const app::LaunchOptions& _options, const std::function<void()>& _prepare) {
  if (program) throw Failure("the game has been launched already");
  // The program must exist before _prepare runs, so that the callback can already reach
  // GetServices, and _prepare must finish before Start.
  program = std::make_unique<app::Program>(_options);
  if (_prepare) _prepare();
  program->Start();
  Step();
}

app::Services& Driver::GetServices() const {
  if (!program) throw Failure("the game has not been launched");
  return program->GetServices();
}

void Driver::Quit() {
  // The program is stopped but kept, so IsLaunched stays true and a second Launch still throws.
  if (program) program->Stop();
}

void Driver::Tap(std::string_view _target, double _maxSeconds) {
  std::optional<Vec2> point;
  double secondsInReach = 0;
  // Called again and again by RunUntil, this compares the target's place with the one seen before.
  // At least two sightings are therefore needed. Losing sight of the target sets the time in reach
  // back to zero, so the limit for restless targets counts unbroken sight only.
  const auto isAtRest = [&] {
    const std::optional<Vec2> before = std::exchange(point, FindTapPoint(_target));
    secondsInReach = point ? secondsInReach + FRAME_SECONDS : 0;
    return before && point &&
           (glm::distance(*before, *point) < REST_DISTANCE || secondsInReach > MAX_REST_WAIT_SECONDS);
  };
  // When time runs out while the target is in sight but still moving, it is tapped where it was
  // last seen. Only a target without a tap point fails; Fail does not return, so the point below
  // is always set.
  if (!RunUntil(isAtRest, _maxSeconds) && !point) Fail(fmt::format("\"{}\" is missing, hidden or covered", _target));
  Tap(*point);
}

// With equal ends and no time there are no moves: the press and the release each get one frame.
void Driver::Tap(const Vec2& _position) { Drag(_position, _position, 0); }

void Driver::Drag(const Vec2& _from, const Vec2& _to, double _seconds) {
  Input::Push(PointerInput{Down, _from});
  Step();
  // Distinct ends get at least one move, even in zero seconds. The last fraction is always 1, so
  // the pointer reaches _to before it is released.
  const int frames = std::max(RoundToInt(_seconds / FRAME_SECONDS), _from == _to ? 0 : 1);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::Push(PointerInput{Move, Lerp(_from, _to, static_cast<float>(frame) / static_cast<float>(frames))});
    Step();
  }
  Input::Push(PointerInput{Up, _to});
  Step();
}

void Driver::HoldKey(Key _key, double _seconds) {
  Input::Push(KeyInput{_key, true});
  // At least one frame passes between press and release; otherwise both would arrive together.
  RunFor(std::max(_seconds, FRAME_SECONDS));
  Input::Push(KeyInput{_key, false});
  Step();
}

void Driver::Type(const std::string& _text) {
  Input::Push(TextInput{_text});
  Step();
}

// Unlike Restore, this steps no frame; time passes in the background only when a later command
// runs it.
void Driver::Minimise() { MainLoop::SetInBackground(true); }

void Driver::Restore() {
  MainLoop::SetInBackground(false);
  Step();
}

void Driver::Resize(int _width, int _height) {
  Viewport::SetPixelSize({_width, _height});
  Step();
}

void Driver::See(std::string_view _text, double _maxSeconds) {
  if (!RunUntil([&] { return IsShown(_text); }, _maxSeconds)) Fail(fmt::format("\"{}\" is not shown", _text));
}

void Driver::NotSee(std::string_view _text, double _maxSeconds) {
  if (!RunUntil([&] { return !IsShown(_text); }, _maxSeconds)) Fail(fmt::format("\"{}\" is still shown", _text));
}

void Driver::Logged(std::string_view _text, double _maxSeconds) {
  // The search starts at the beginning of the log, so lines from before this call count too. The
  // position is kept between checks, which spares reading old lines again.
  size_t searched = 0;
  const auto isLogged = [&] {
    while (searched < GetLogged().size()) {
      if (platform::Contains(GetLogged()[searched++], _text)) return true;
    }
    return false;
  };
  if (!RunUntil(isLogged, _maxSeconds)) Fail(fmt::format("\"{}\" was not logged", _text));
}

bool Driver::IsShown(std::string_view _text) const {
  return std::ranges::any_of(ScreenQueries::GetVisibleLabels(), [&](const ScreenItem& _label) {
    return HoldsWords(OnOneLine(_label.text), AsShownBy(_label, _text));
  });
}

std::optional<Vec2> Driver::FindTapPoint(std::string_view _target) const {
  // From the worst match to the best, and within each kind from back to front.
  std::vector<const Object*> candidates;
  // One snapshot of the labels serves both passes, exact and by words.
  const std::vector<ScreenItem> labels = ScreenQueries::GetVisibleLabels();
  const auto addLabels = [&](auto _matches) {
    for (const ScreenItem& label : labels) {
      if (_matches(OnOneLine(label.text), AsShownBy(label, _target))) candidates.push_back(label.object.Get());
    }
  };
  // Objects go in before exact labels, and the list is read backwards below, so a label with just
  // this text is preferred to an object of the same name.
  for (const Object* object : World::GetActiveObjects()) {
    if (object->GetName() == _target) candidates.push_back(object);
  }
  addLabels(std::equal_to());
  // A button that is covered must not be mistaken for a sentence in front of it that mentions it.
  if (candidates.empty()) addLabels(HoldsWords);

  for (const Object* candidate : candidates | std::views::reverse) {
    // A candidate without a tap point is passed over for the next best.
    if (const std::optional<Vec2> point = ScreenQueries::FindTapPoint(*candidate)) return point;
  }
  return std::nullopt;
}

std::string Driver::DescribeScreen() const {
  return fmt::format("Scene {} at {:.2f} s:", Scenes::GetActiveName(), Time::Real()) +
         DescribeItems("label ", ScreenQueries::GetVisibleLabels()) +
         DescribeItems("button", ScreenQueries::GetTappables());
}

void Driver::Shot(const std::filesystem::path& _file) {
  // An absolute _file replaces the shot folder, as the path operator does by its definition.
  const std::filesystem::path file = std::filesystem::absolute(shotFolder / _file);
  // Created at the first shot and kept for later ones, so a script without shots needs no display.
  if (!display) display = std::make_unique<OffscreenDisplay>();
  platform::CreateFolder(file.parent_path());
  display->Capture().SavePng(file);
  fmt::print("Saved {}\n", file.string());
}

void Driver::ShootShapes(const std::string& _name) {
  const glm::ivec2 before = Viewport::GetPixelSize();
  for (const Shape& shape : SHAPES) {
    Resize(shape.size.x, shape.size.y);
    // Resize has already stepped one frame, so three pass in the new shape before the shot.
    Step(RESHAPE_FRAMES);
    Shot(fmt::format("{}_{}.png", _name, shape.name));
  }
  Resize(before.x, before.y);
}

// The screen is described at the moment of failure, before anything can change it.
void Driver::Fail(std::string_view _problem) const { throw Failure(fmt::format("{}\n{}", _problem, DescribeScreen())); }

}  // namespace playtest
