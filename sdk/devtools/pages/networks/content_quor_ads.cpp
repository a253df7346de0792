/*
 * Connects the page's controls to QuorAds and shows what QuorAds and the app config report back.
 * OnCreate binds the controls first, then loads the target campaign, the filters and the capping
 * switches one after another, each step started by the callback of the one before. Button handlers
 * check the input, show a message, pass the value on and then read the stored value again, so the
 * labels show what QuorAds holds and not what was typed. OnUpdate separately recolors the show
 * buttons from the shared list of ads.
 */
#include "sdk/devtools/pages/networks/content_quor_ads.h"

#include "engine/engine.h"
#include "platform/text/strings.h"
#include "sdk/core/ads/ad_data.h"
#include "sdk/core/ads/ad_service.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/config/app_config.h"
#include "sdk/networks/house_ads/quor_ads.h"

namespace sdk {

void ContentQuorAds::OnCreate() {
  BindControls();
  // ShowConfiguredCapping runs last, once both answers have arrived. If one of them never came,
  // the switches would keep their initial state.
  ShowTargetCampaign({this, [this] { ShowFilters({this, &ContentQuorAds::ShowConfiguredCapping}); }});
}

void ContentQuorAds::BindControls() {
  // The setter is a member function pointer, copied into the handler because the handler outlives
  // this method. QuorAds::instance is looked up at each change, so the page can be built before
  // the instance exists; until then a change does nothing.
  const auto bindToggle = [this](const engine::Ref<engine::Toggle>& _toggle, auto _set) {
    _toggle->OnValueChanged.Add(this, [_set](bool _on) {
      if (QuorAds::instance) std::invoke(_set, *QuorAds::instance, _on);
    });
  };
  bindToggle(campaign_capping_toggle, &QuorAds::SetCampaignCappingState);
  bindToggle(creative_capping_toggle, &QuorAds::SetCreativeCappingState);
  bindToggle(game_capping_toggle, &QuorAds::SetGameCappingState);

  const auto bindShow = [this](const engine::Ref<engine::Image>& _image, auto _show) {
    // The image's object must also carry a Button, as the result is used without a check.
    _image->GetComponent<engine::Button>()->OnClick.Add(this, [_show] {
      if (QuorAds::instance) std::invoke(_show, *QuorAds::instance);
    });
  };
  bindShow(cached_interstitial_button_image, &QuorAds::ShowCachedInterstitial);
  bindShow(cached_interstitial_video_button_image, &QuorAds::ShowCachedInterstitialVideo);
  bindShow(cached_rewarded_video_button_image, &QuorAds::ShowCachedRewardedVideo);
  bindShow(cached_playable_button_image, &QuorAds::ShowCachedPlayable);

  add_filter_button->OnClick.Add(this, &ContentQuorAds::OnAddFilter);
  remove_filter_button->OnClick.Add(this, &ContentQuorAds::OnRemoveFilter);
  set_campaign_button->OnClick.Add(this, &ContentQuorAds::OnSetTargetCampaign);
  clear_campaign_button->OnClick.Add(this, &ContentQuorAds::OnClearTargetCampaign);
}

void ContentQuorAds::OnUpdate() {
  // Until the ad services are initialized the buttons keep the colors they had.
  if (!AdServices::ad_services_initialized) return;
  for (const std::shared_ptr<AdData>& ad : AdServices::unique_ads) {
    if (ad->ad_network_id != AdService::SERVICE_QUORADS) continue;
    const engine::Color color = ad->is_ad_cached ? successful_message_color : engine::Color::WHITE;
    if (ad->type == AdData::TYPE_INTERSTITIAL) cached_interstitial_button_image->SetColor(color);
    if (ad->type == AdData::TYPE_PLAYABLE) cached_playable_button_image->SetColor(color);
    // Both video types color both video buttons, so a cached ad of TYPE_VIDEO turns the
    // interstitial video button green as well as the rewarded one.
    if (ad->type == AdData::TYPE_INTERSTITIAL_VIDEO || ad->type == AdData::TYPE_VIDEO) {
      cached_interstitial_video_button_image->SetColor(color);
      cached_rewarded_video_button_image->SetColor(color);
    }
  }
}

void ContentQuorAds::OnAddFilter() {
  const std::string filter = input_ad_filter->GetText();
  // The message depends on the input check alone and is set before AddFilter runs. The filter is
  // passed on as typed, with any spaces around it.
  if (ValidateInput(filter, "Successfully added filter.", "Ad Filter cannot be empty.")) QuorAds::AddFilter(filter);
  ShowFilters();
}

void ContentQuorAds::OnRemoveFilter() {
  const std::string filter = input_ad_filter->GetText();
  if (ValidateInput(filter, "Successfully removed filter.", "Ad Filter cannot be empty."))
    QuorAds::RemoveFilter(filter);
  // Runs after rejected input too, which simply shows the stored list again.
  ShowFilters();
}

void ContentQuorAds::OnSetTargetCampaign() {
  const std::string campaign = input_target_campaign->GetText();
  if (ValidateInput(campaign, "Successfully set the target campaign.", "Ad Campaign cannot be empty.")) {
    QuorAds::SetTargetAdCampaign(campaign);
  }
  ShowTargetCampaign();
}

void ContentQuorAds::OnClearTargetCampaign() {
  QuorAds::SetTargetAdCampaign("");
  // Sets the message directly, because there is no typed input for ValidateInput to judge.
  ShowOutcome("Cleared target ad campaign.", true);
  ShowTargetCampaign();
}

bool ContentQuorAds::ValidateInput(const std::string& _input, const std::string& _success,
                                   const std::string& _failed) const {
  // Trimming serves the check only: three spaces fail, while " abc " passes and the caller keeps
  // its spaces.
  const bool isValid = !platform::Trim(_input).empty();
  ShowOutcome(isValid ? _success : _failed, isValid);
  return isValid;
}

void ContentQuorAds::ShowOutcome(const std::string& _message, bool _isSuccess) const {
  action_message->SetText(_message);
  action_message->SetColor(_isSuccess ? successful_message_color : error_message_color);
}

void ContentQuorAds::ShowFilters(engine::Callback<> _then) {
  // Captures _then by value, since the filters may arrive after ShowFilters has returned. The
  // filters "a" and "b" become two lines, and an empty list clears the label.
  const auto show = [this, _then](const std::vector<std::string>& _filters) {
    std::string lines;
    for (const std::string& filter : _filters) lines += filter + "\n";
    ad_filters_list_text->SetText(lines);
    _then();
  };
  QuorAds::GetFilters({this, show});
}

void ContentQuorAds::ShowTargetCampaign(engine::Callback<> _then) {
  const auto show = [this, _then](const std::string& _campaign) {
    target_campaign_text->SetText(_campaign);
    _then();
  };
  QuorAds::GetTargetAdCampaign({this, show});
}

void ContentQuorAds::ShowConfiguredCapping() {
  // The switches start from the app config and not from a query to QuorAds, so they do not reflect
  // changes made there by other code.
  const AppConfigSettings& settings = AppConfig::SettingsOrDefaults();
  campaign_capping_toggle->SetOn(settings.quor_ads_capping_campaign_capping_enabled);
  creative_capping_toggle->SetOn(settings.quor_ads_capping_creative_capping_enabled);
  game_capping_toggle->SetOn(settings.quor_ads_capping_game_capping_enabled);
}

}  // namespace sdk
