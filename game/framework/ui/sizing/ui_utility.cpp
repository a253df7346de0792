/*
 * Turns measured content into rectangle sizes, and a child's place in a list into a scroll
 * position. Vertical scroll positions run from 1 at the top to 0 at the bottom. The resizer at the
 * end recalculates its width when it is enabled and whenever the aspect ratio detector reports a
 * change.
 */
#include "game/framework/ui/sizing/ui_utility.h"

#include "engine/core/viewport.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/ui/sizing/aspect_ratio_change_detector.h"

namespace Prototypes {

void UIUtility::SetTextWithPreferedWidth(std::string _text, Label& _textComponent) {
  _textComponent.SetText(std::move(_text));
  UiTransform& rect = _textComponent.GetUi();
  rect.SetSizeDelta({_textComponent.GetPreferredWidth(), rect.GetSizeDelta().y});
}

void UIUtility::SetTextFontForPreferedSize(Label& _textToAdjust, float _desiredWidth, float _desiredHeight) {
  _textToAdjust.GetUi().SetSizeDelta({_desiredWidth, _desiredHeight});
  // Both measures are taken anew after each step, since a smaller font may also wrap differently.
  // The test for a size above 0 ends the loop for text that fits at no size.
  while (_textToAdjust.GetFontSize() > 0 &&
         (_textToAdjust.GetPreferredHeight() > _desiredHeight || _textToAdjust.GetPreferredWidth() > _desiredWidth)) {
    _textToAdjust.SetFontSize(_textToAdjust.GetFontSize() - 1);
  }
}

void UIUtility::SetImageSizePreservingAspect(Image& _image, float _targetWidth, float _targetHeight) {
  const Vec2 native = _image.GetSprite().GetNativeSize();
  // A picture without an extent counts as square, which also keeps zero out of the divisions.
  const float aspect = native.x > 0 && native.y > 0 ? native.x / native.y : 1;
  // A 200 by 100 picture has an aspect of 2. In a 90 by 90 box its width is min(90, 180) = 90 and
  // its height min(90, 45) = 45.
  _image.GetUi().SetSizeDelta(
      {std::min(_targetWidth, aspect * _targetHeight), std::min(_targetHeight, _targetWidth / aspect)});
}

void UIUtility::ScrollToScrollRectTop(ScrollView& _scrollRect) { _scrollRect.SetVerticalPosition(1); }

void UIUtility::ScrollToScrollRectChild(ScrollView& _scrollRect, const Transform& _selectedChild) {
  _scrollRect.SetNormalizedPosition({0, 1});
  UiTransform& content = _scrollRect.GetContent();
  // Summed up the hierarchy rather than read from the world, where a popup that is still at scale 0 has no extent.
  Vec3 place;
  // Carries the child's origin up one parent at a time and stops short of the content, whose own
  // position must not count. A child at y -30 in an unscaled group at y -200 ends at -230, so the
  // content is moved to 230.
  for (const Transform* each = &_selectedChild; each && each != &content; each = each->GetParent().Get()) {
    place = each->GetLocalPosition() + each->GetLocalRotation() * (each->GetLocalScale() * place);
  }
  content.SetAnchoredPosition({content.GetAnchoredPosition().x, -place.y});
}

void UIUtility::ScrollToScrollRectChildWithinEnds(ScrollView& _scrollRect, const Transform& _selectedChild) {
  ScrollToScrollRectChild(_scrollRect, _selectedChild);
  // A child near the end of the list can push the position past the bottom, say to -0.2, which
  // becomes 0.
  _scrollRect.SetVerticalPosition(std::clamp(_scrollRect.GetNormalizedPosition().y, 0.0f, 1.0f));
}

void ImageNativeSizeSetter::SetImageToNativeSize(Ref<Image> _image) {
  if (!_image) return Log::Warning("Image component is not assigned.");
  if (!_image->GetTransform().AsUi()) return Log::Warning("Image does not have a RectTransform component.");
  _image->SetNativeSize();
}

void UIToCameraWidthResizer::OnCreate() {
  AspectRatioChangeDetector::AddListener({this, &UIToCameraWidthResizer::SetWidth});
}

void UIToCameraWidthResizer::SetWidth() {
  const float span = rectTransform->GetAnchorMax().x - rectTransform->GetAnchorMin().x;
  // Anchors less than a millionth apart count as together, because dividing by so small a span
  // would give an enormous width.
  const bool stretches = std::abs(span) > 1e-6f;
  if (!stretches && std::abs(rectTransform->GetAnchorMin().x) > 1e-6f) {
    return Log::Error("Anchor width is zero, cannot resize RectTransform.");
  }
  const float width = stretches ? Viewport::GetSize().x / span : 2 * rectTransform->GetAnchoredPosition().x;
  rectTransform->SetSizeDelta({width, rectTransform->GetSizeDelta().y});
}

}  // namespace Prototypes
