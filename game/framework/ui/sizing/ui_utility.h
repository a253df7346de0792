#pragma once

#include <string>

#include "game/framework/foundation.h"

namespace engine {
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace Prototypes {

// Sizes labels and images to what they show, and scrolls lists.
struct UIUtility {
  static void SetTextWithPreferedWidth(std::string _text, Label& _textComponent);
  // Sizes the label, then lowers its font size until the text fits on its lines. It never raises it.
  static void SetTextFontForPreferedSize(Label& _textToAdjust, float _desiredWidth, float _desiredHeight);
  // The largest size of the picture's shape inside the box.
  static void SetImageSizePreservingAspect(Image& _image, float _targetWidth, float _targetHeight);

  static void ScrollToScrollRectTop(ScrollView& _scrollRect);
  // Brings the child to the top edge of a list whose content hangs from the top.
  static void ScrollToScrollRectChild(ScrollView& _scrollRect, const Transform& _selectedChild);
  // The same, but never so far that a gap opens at either end.
  static void ScrollToScrollRectChildWithinEnds(ScrollView& _scrollRect, const Transform& _selectedChild);
};

// Sizes an interface image to its picture, and warns about one that cannot be sized.
struct ImageNativeSizeSetter {
  static void SetImageToNativeSize(Ref<Image> _image);
};

// Keeps a rectangle as wide as the screen.
class UIToCameraWidthResizer : public Component {
 public:
  void SetWidth();

 private:
  void OnCreate() override;
  void OnEnable() override { SetWidth(); }

  Ref<UiTransform> rectTransform;
  BOOST_DESCRIBE_CLASS(UIToCameraWidthResizer, (Component), (), (), (rectTransform))
};

}  // namespace Prototypes
