#include "game/framework/ui/carousel/carousel_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/ui/sizing/ui_utility.h"

namespace Prototypes {

void CarouselItemSelectionButton::Init(int _id, std::shared_ptr<const CarouselItemSettings> _settings) {
  m_id = _id;
  m_settings = std::move(_settings);
  icon->SetSprite(m_settings->Icon);
  text->SetText(m_settings->Text);
  ImageNativeSizeSetter::SetImageToNativeSize(icon);
}

void CarouselItemSelectionButton::SetProximity(float _newAlpha) {
  icon->SetColor(Color::WHITE * std::max(_newAlpha, MIN_ALPHA));
  // A neighbour's caption runs off the edge of the screen, so only the middle item's is read.
  text->SetColor(text->GetColor().WithAlpha(Clamp01(_newAlpha * 2 - 1)));
}

}  // namespace Prototypes
