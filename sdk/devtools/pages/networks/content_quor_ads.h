/*
 * Declares a page whose handlers pass input to QuorAds and whose Show methods write the stored
 * values back into labels.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace sdk {

// The house ads' page: capping switches, ad filters, a target campaign, and buttons that show what is cached. All of
// its settings live in the house-ad engine.
class ContentQuorAds : public engine::Component {
 public:
  // Also the tint of a show button whose ad is cached; an uncached one is white.
  static constexpr engine::Color successful_message_color{0, 1, 0, 1};
  static constexpr engine::Color error_message_color{1, 0, 0, 1};

  void OnAddFilter();
  void OnRemoveFilter();
  void OnSetTargetCampaign();
  void OnClearTargetCampaign();

 private:
  // Binds the controls before it asks for any stored values.
  void OnCreate() override;
  void OnUpdate() override;

  void BindControls();
  // Besides returning the verdict it shows _success or _failed, so callers need no message of
  // their own. Blank input counts as empty.
  bool ValidateInput(const std::string& _input, const std::string& _success, const std::string& _failed) const;
  void ShowOutcome(const std::string& _message, bool _isSuccess) const;
  // _then runs once the label is filled. It is called without a check, so the empty default has to
  // be callable.
  void ShowFilters(engine::Callback<> _then = {});
  void ShowTargetCampaign(engine::Callback<> _then = {});
  void ShowConfiguredCapping();

  // Changes to these three reach QuorAds only while its instance exists.
  engine::Ref<engine::Toggle> campaign_capping_toggle;
  engine::Ref<engine::Toggle> creative_capping_toggle;
  engine::Ref<engine::Toggle> game_capping_toggle;
  // Read by both the add and the remove button.
  engine::Ref<engine::TextField> input_ad_filter;
  engine::Ref<engine::Label> ad_filters_list_text;
  engine::Ref<engine::TextField> input_target_campaign;
  engine::Ref<engine::Label> target_campaign_text;
  // Each of these four images needs a Button on the same object, which BindControls looks up.
  engine::Ref<engine::Image> cached_interstitial_button_image;
  engine::Ref<engine::Image> cached_interstitial_video_button_image;
  engine::Ref<engine::Image> cached_rewarded_video_button_image;
  engine::Ref<engine::Image> cached_playable_button_image;
  // One label for the outcome of all filter and campaign actions; a new message replaces the last.
  engine::Ref<engine::Label> action_message;
  engine::Ref<engine::Button> add_filter_button;
  engine::Ref<engine::Button> remove_filter_button;
  engine::Ref<engine::Button> set_campaign_button;
  engine::Ref<engine::Button> clear_campaign_button;
  // Boost.Describe sees only the members named here, so a new control has to be added to this list
  // to be visible to reflection.
  BOOST_DESCRIBE_CLASS(ContentQuorAds, (engine::Component), (), (),
                       (campaign_capping_toggle, creative_capping_toggle, game_capping_toggle, input_ad_filter,
                        ad_filters_list_text, input_target_campaign, target_campaign_text,
                        cached_interstitial_button_image, cached_interstitial_video_button_image,
                        cached_rewarded_video_button_image, cached_playable_button_image, action_message,
                        add_filter_button, remove_filter_button, set_campaign_button, clear_campaign_button))
};

}  // namespace sdk
