#pragma once

#include <string>

#include "game/framework/prices/price_data.h"
#include "game/framework/ui/buttons/button_base.h"

namespace Prototypes::Equipment {

// A cell of the collection: an icon in a frame, with a short text.
class CollectionButton : public ButtonBase {
 public:
  struct Settings {
    virtual ~Settings() = default;

    Sprite Icon;
    Sprite CustomFrame;  // None gives the cell its own frame.
    std::string Text;
  };

  virtual void SetSettings(const Settings& _settings);
  Sprite GetIcon() const { return iconRenderer->GetSprite(); }

 private:
  Ref<Image> iconRenderer;
  Ref<Image> frameRenderer;
  Ref<Label> text;
  Sprite originalFrame;
  Vec2 PREFERRED_ICON_SIZE{113, 133};
  BOOST_DESCRIBE_CLASS(CollectionButton, (ButtonBase), (), (),
                       (iconRenderer, frameRenderer, text, originalFrame, PREFERRED_ICON_SIZE))
};

// The cell of a currency.
class CurrencyCollectionButton : public CollectionButton {
 public:
  // Shows the present balance.
  struct CurrencyButtonSettings : Settings {
    explicit CurrencyButtonSettings(Prototypes::CurrencyType _currencyType);

    Prototypes::CurrencyType CurrencyType;
  };

  void SetSettings(const Settings& _settings) override;
  CurrencyType GetCurrencyType() const { return currencyType; }

 private:
  CurrencyType currencyType{};
  BOOST_DESCRIBE_CLASS(CurrencyCollectionButton, (CollectionButton), (), (), ())
};

}  // namespace Prototypes::Equipment
