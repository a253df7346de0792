#include "game/framework/ui/popups/popups_background.h"

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

namespace Prototypes {

void PopupsBackground::OnCreate() {
  // A popup that is open when its scene goes would take the picture along.
  Scenes::OnUnloading.Add(this, [this] {
    SetPopupsBackgroundState(false);
    SetClicksDetectorState(true);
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

void PopupsBackground::Show() { background->GetObject().SetActive(true); }

void PopupsBackground::Hide() { background->GetObject().SetActive(false); }

void PopupsBackground::Reset() {
  background->GetTransform().SetParent(GetTransform(), Keep::Local);
  clickDetector->OnClick.Clear();
}

}  // namespace Prototypes
