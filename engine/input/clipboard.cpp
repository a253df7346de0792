/*
 * Passes copied text through the desktop's functions while they are connected, and through a
 * string of this process otherwise.
 */
#include "engine/input/clipboard.h"

#include <utility>

namespace engine {
namespace {

std::string ownText;
std::function<std::string()> readDesktop;
std::function<void(const std::string&)> writeDesktop;

}  // namespace

std::string Clipboard::GetText() { return readDesktop ? readDesktop() : ownText; }

void Clipboard::SetText(const std::string& _text) {
  // Kept even while connected, so the last text set here survives a disconnect.
  ownText = _text;
  if (writeDesktop) writeDesktop(_text);
}

void Clipboard::Connect(std::function<std::string()> _read, std::function<void(const std::string&)> _write) {
  readDesktop = std::move(_read);
  writeDesktop = std::move(_write);
}

}  // namespace engine
