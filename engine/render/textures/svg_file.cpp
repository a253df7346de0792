/*
 * Reads size and slice borders from the root element of an SVG file with a small text search, and
 * leaves the drawing itself to SDL_image. The constructor checks the header once and throws if it
 * is unusable. Rasterise reads the file anew, so it can still fail later if the file has changed,
 * and returns pixels with their colours multiplied by alpha.
 */
#include "engine/render/textures/svg_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <charconv>

#include "engine/content/content_node.h"
#include "engine/render/device/sdl_surface.h"
#include "platform/files/files.h"

namespace engine {
namespace {

// The numbers that an attribute begins with; nothing when the element lacks it.
std::optional<std::vector<float>> ReadNumbers(std::string_view _element, std::string_view _attribute) {
  const std::string opening = fmt::format("{}=", _attribute);
  size_t at = _element.find(opening);
  // The name must follow white space, so that a search for width passes over stroke-width. The
  // element begins with "<svg", so a match has a character before it.
  while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(_element[at - 1]))) {
    at = _element.find(opening, at + 1);
  }
  if (at == std::string_view::npos) return std::nullopt;

  std::vector<float> numbers;
  const char* const end = _element.data() + _element.size();
  // Steps over the opening quote, but not past the end of the element.
  const char* next = std::min(_element.data() + at + opening.size() + 1, end);
  while (true) {
    next = std::find_if(next, end, [](char _each) { return _each != ' ' && _each != ','; });
    float number = 0;
    const auto [after, error] = std::from_chars(next, end, number);
    // The closing quote, or any other text that is no number, ends the list: "0 0 64 32" gives
    // four numbers and "64px" gives just 64.
    if (error != std::errc()) return numbers;
    numbers.push_back(number);
    next = after;
  }
}

}  // namespace

SvgFile::SvgFile(std::filesystem::path _file) : file(std::move(_file)) {
  const std::string text = ReadText();
  const std::string_view root = FindRoot(text);

  const auto viewBox = ReadNumbers(root, "viewBox");
  if (!viewBox || viewBox->size() != 4) Fail("the svg element needs a viewBox");
  const auto sideOr = [&](std::string_view _attribute, float _fallback) {
    const auto numbers = ReadNumbers(root, _attribute);
    return numbers && !numbers->empty() ? numbers->front() : _fallback;
  };
  // A width or height that is missing or does not begin with a number falls back to that of the
  // viewBox.
  size = {sideOr("width", (*viewBox)[2]), sideOr("height", (*viewBox)[3])};
  // Negated so that NaN, which from_chars can read, fails as well.
  if (!(size.x > 0 && size.y > 0)) Fail("the picture has no size");

  if (const auto borders = ReadNumbers(root, "data-slice")) {
    if (borders->size() != 4) Fail("data-slice needs four numbers: left, top, right, bottom");
    slices = {(*borders)[0], (*borders)[1], (*borders)[2], (*borders)[3]};
    // Borders may meet exactly and leave no middle, but may not overlap.
    if (std::ranges::min(*borders) < 0 || slices.left + slices.right > size.x || slices.top + slices.bottom > size.y) {
      Fail("the borders of data-slice do not fit the picture");
    }
  }
}

Bitmap SvgFile::Rasterise(glm::ivec2 _pixels) const {
  // Left to itself the library keeps the proportions and rounds the size up, which leaves a half-covered last row.
  // Of two attributes with one name it takes the later.
  std::string text = ReadText();
  const std::string_view root = FindRoot(text);
  // Goes in just before the ">" or "/>", behind the element's own attributes. The insertion can
  // move the text, so root must not be used after it.
  text.insert(root.data() - text.data() + root.size(),
              fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", _pixels.x, _pixels.y));

  // SDL reads from the string in place, so the text has to outlive the loading. The loader does
  // not close the source.
  SDL_RWops* const source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  const Surface surface(IMG_LoadSizedSVG_RW(source, _pixels.x, _pixels.y));
  SDL_RWclose(source);
  if (!surface) Fail(IMG_GetError());

  Bitmap bitmap(_pixels);
  // The size is compared first, because the conversion writes as many pixels as the surface has
  // into a bitmap made for _pixels.
  if (surface->w != _pixels.x || surface->h != _pixels.y ||
      SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), _pixels.x * sizeof(Pixel)) != 0) {
    Fail("the rasteriser gave an unexpected image");
  }
  for (Pixel& pixel : bitmap.pixels) {
    // Adding 127 rounds to the nearest: 100 at alpha 127 is 49.8 and becomes 50, where plain
    // division would give 49.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return bitmap;
}

std::string SvgFile::ReadText() const {
  std::optional<std::string> text = platform::TryReadFile(file);
  if (!text) Fail("the file cannot be read");
  return std::move(*text);
}

std::string_view SvgFile::FindRoot(std::string_view _text) const {
  const size_t start = _text.find("<svg");
  // With no "<svg" the search starts at npos and finds nothing, so one check covers both failures.
  const size_t end = _text.find('>', start);
  if (end == std::string_view::npos) Fail("there is no svg element");
  return _text.substr(start, end - start - (_text[end - 1] == '/' ? 1 : 0));
}

void SvgFile::Fail(std::string_view _problem) const {
  throw ContentError(fmt::format("{}: {}", file.string(), _problem));
}

}  // namespace engine
