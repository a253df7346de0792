#include "game/framework/ui/popups/popups_background.h"

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/framework/ui/popups/popup_animation.h"

namespace Prototypes {

namespace {

// How quickly the picture darkens or lightens, in shares of the way a second.
constexpr float COLOR_CHANGE_RATE = 8;

bool IsWithin(const Transform& _transform, const Transform& _ancestor) {
  for (const Transform* at = &_transform; at; at = at->GetParent().Get()) {
    if (at == &_ancestor) return true;
  }
  return false;
}

// The child of `_ancestor` that holds `_transform`, or null.
const Transform* FindBranch(const Transform& _transform, const Transform& _ancestor) {
  for (const Transform* at = &_transform; at; at = at->GetParent().Get()) {
    if (at->GetParent().Get() == &_ancestor) return at;
  }
  return nullptr;
}

}  // namespace

void PopupsBackground::OnCreate() {
  ownColor = background->GetColor();
  // A popup that is open when its scene goes would take the picture along.
  Scenes::OnUnloading.Add(this, [this] {
    SetPopupsBackgroundState(false);
    SetClicksDetectorState(true);
  });
}

void PopupsBackground::OnLateUpdate() {
  if (!background->GetObject().IsActiveInHierarchy()) return;
  const Color target = IsCoveringPopup() ? coveringColor.value_or(ownColor) : ownColor;
  const float share = std::min(1.0f, COLOR_CHANGE_RATE * Time::Delta());
  background->SetColor(background->GetColor() + (target - background->GetColor()) * share);
}

// A popup counts as beneath when its frame is shown, the picture does not hang inside it, and it is not in front of
// the picture: elsewhere, or in a sibling before it.
bool PopupsBackground::IsCoveringPopup() const {
  const Transform& picture = background->GetTransform();
  const Ref<Transform> place = picture.GetParent();
  if (!place) return false;
  return std::ranges::any_of(ShowHidePopupAnimation::GetAll(), [&](const Ref<ShowHidePopupAnimation>& _popup) {
    if (!_popup || !_popup->IsGraphicShown() || IsWithin(*place, _popup->GetTransform())) return false;
    const Transform* branch = FindBranch(_popup->GetTransform(), *place);
    return !branch || branch->GetSiblingIndex() < picture.GetSiblingIndex();
  });
}

void PopupsBackground::SetPopupsBackgroundState(bool _onScreen, Ref<Transform> _parent, Callback<> _onBackgroundClick,
                                                int _setSiblingIndex) {
  if (_onScreen) {
    if (_parent) SetBackgroundParent(*_parent, _setSiblingIndex);
    SetOnClickListener(std::move(_onBackgroundClick));
    Show();
  } else {
    Reset();
    Hide();
  }
}

void PopupsBackground::SetBackgroundParent(Transform& _parent, int _siblingIndex) {
  UiTransform& rect = background->GetUi();
  rect.SetParent(_parent, Keep::Local);
  rect.SetSiblingIndex(_siblingIndex);
  rect.SetLocalScale(Vec3(1));
  rect.SetAnchors(Vec2(-0.5f), Vec2(1.5f));
  rect.SetOffsets({}, {});
}

void PopupsBackground::SetOnClickListener(Callback<> _onClick) {
  clickDetector->OnClick.Clear();
  clickDetector->OnClick.Add(std::move(_onClick));
}

void PopupsBackground::Show() {
  background->SetColor(IsCoveringPopup() ? coveringColor.value_or(ownColor) : ownColor);
  background->GetObject().SetActive(true);
}

void PopupsBackground::Hide() { background->GetObject().SetActive(false); }

void PopupsBackground::Reset() {
  background->GetTransform().SetParent(GetTransform(), Keep::Local);
  clickDetector->OnClick.Clear();
}

}  // namespace Prototypes
