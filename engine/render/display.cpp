#include "engine/render/display.h"

#include "engine/render/camera.h"
#include "engine/render/device/software_device.h"
#include "engine/render/drawable.h"
#include "engine/render/textures/atlas.h"
#include "engine/render/textures/picture.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// The only one whose device holds the pixels of the present textures.
Ref<Display> lastComposed;
std::string lastScene;

}  // namespace

const DrawList& Display::Compose() {
  // A crowd whose pictures lie on two pages takes hundreds of draw calls, so a new scene gets a fresh start.
  const bool isNewScene = std::exchange(lastScene, Scenes::GetActiveName()) != Scenes::GetActiveName();
  const bool isNewDisplay = std::exchange(lastComposed, this) != this;
  if (isNewDisplay || (isNewScene && Atlas::GetPageCount() > 1)) Atlas::Clear();
  Atlas::BeginFrame();
  Picture::BeginFrame();

  list.Clear();
  if (const Ref<Camera> camera = Camera::GetMain()) Drawable::DrawAll(*camera, list);
  OnDrawScreen.Raise(list);
  return list;
}

Color Display::GetBackground() {
  const Ref<Camera> camera = Camera::GetMain();
  return camera ? camera->GetBackground() : Camera::DEFAULT_BACKGROUND;
}

OffscreenDisplay::OffscreenDisplay() : device(std::make_unique<SoftwareDevice>()) {}

OffscreenDisplay::~OffscreenDisplay() = default;

Bitmap OffscreenDisplay::Capture() {
  device->Draw(Compose(), GetBackground());
  return device->ReadPixels();
}

}  // namespace engine
