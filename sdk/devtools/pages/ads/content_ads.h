#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/devtools/console/live_list.h"

namespace sdk {

class AdData;

// One ad unit's row: its load state, a button that shows it once it is loaded, and its network's switch.
class AdServiceData : public engine::Component {
 public:
  void Init(std::shared_ptr<AdData> _ad);
  // Goes straight to the network, so the ad system's own state stays as it is.
  void ShowAd() const;
  void TogleAdService() const;

 private:
  void OnCreate() override;
  void OnEnable() override { adDataList.Add(*this); }
  void OnDisable() override { adDataList.Remove(*this); }
  void OnUpdate() override;

  void UpdateOtherButtons(bool _enabled) const;
  void UpdateText() const;
  void UpdateAdStateButton() const;

  static inline LiveList<AdServiceData> adDataList;

  engine::Ref<engine::Label> title_text;
  engine::Ref<engine::Image> ad_state_button_image;
  engine::Ref<engine::Label> ad_state_button_text;
  engine::Ref<engine::Image> disable_button_image;
  engine::Ref<engine::Label> disable_button_text;
  std::shared_ptr<AdData> ad_data;
  BOOST_DESCRIBE_CLASS(AdServiceData, (engine::Component), (), (),
                       (title_text, ad_state_button_image, ad_state_button_text, disable_button_image,
                        disable_button_text))
};

// The "Ads" tab. It waits for the ad system and then lists its units, once.
class ContentAds : public engine::Component {
 public:
  void UpdateInfo() const;
  void UpdateLastAdInfo(std::string _text) const { last_ad_info->SetText(std::move(_text)); }
  // Has the ad system read its configuration again.
  static void EnableAds();

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  engine::Ref<AdServiceData> row_template;
  engine::Ref<engine::Label> status_template;
  engine::Ref<engine::Transform> scroll_panel;
  engine::Ref<engine::Button> enable_ads_button;
  engine::Ref<engine::Label> last_ad_info;
  engine::Ref<engine::Label> consent_age_info;
  engine::Ref<engine::Label> loading_app_config;
  bool waiting_for_app_config = true;
  BOOST_DESCRIBE_CLASS(ContentAds, (engine::Component), (), (),
                       (row_template, status_template, scroll_panel, enable_ads_button, last_ad_info, consent_age_info))
};

}  // namespace sdk
