#pragma once

namespace engine {
class ScrollView;
class UiTransform;
}  // namespace engine

namespace sdk {

// Whether a view is so near the end of its list that it should follow new rows.
bool IsFollowingTheEnd(const engine::ScrollView& _view, const engine::UiTransform& _list);

}  // namespace sdk
