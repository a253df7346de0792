#include "standins/ads/ad_strip.h"

#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/ui/controls/button.h"

namespace standins {

AdStrip& AdStrip::Open(const std::string& _name, engine::Callback<> _onClicked) {
  AdStrip& strip =
      engine::Clone(engine::Content::LoadTemplate("templates/standins/ads/" + _name)->GetComponent<AdStrip>());
  strip.GetObject().KeepAcrossScenes();
  strip.button->OnClick.Add(strip, [_onClicked] { engine::Application::Post(_onClicked); });
  return strip;
}

engine::UiTransform& AdStrip::GetFrame() const { return engine::UiOf(*button); }

}  // namespace standins
