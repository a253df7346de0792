/*
 * Keeps a chosen index valid for the options and shows its text. A click rebuilds the rows from
 * the template and opens the list; a row's click closes it and sets the value.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> _options) {
  options = std::move(_options);
  Close();
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int _index) {
  const int before = value;
  SetValueWithoutNotify(_index);
  if (value != before) OnValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int _index) {
  // The lower bound is applied last, so without options the limit of -1 still becomes 0.
  value = std::max(std::min(_index, static_cast<int>(options.size()) - 1), 0);
  if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnClicked() {
  for (const Ref<Object>& row : std::exchange(rows, {})) {
    if (row) row->DestroyNow();
  }
  for (int index = 0; index < static_cast<int>(options.size()); ++index) {
    Button& row = Clone(item, item->GetTransform().GetParent());
    row.GetObject().SetActive(true);
    row.GetComponentInChildren<Label>()->SetText(options[index]);
    row.OnClick.Add(this, [this, index] {
      // Closed first, so listeners of the change find the list already hidden.
      Close();
      SetValue(index);
    });
    rows.push_back(row.GetObject());
  }
  list->SetActive(true);

  // Without room below, it moves up until it is all on the screen.
  UiTransform& panel = UiOf(*list);
  // Remembered once, so that shifts from earlier openings do not add up.
  if (!listPosition) listPosition = panel.GetAnchoredPosition();
  panel.SetAnchoredPosition(*listPosition);
  Layout::Rebuild(panel);
  // Needs the rebuilt layout to know the height of the new rows. A lower edge at -30 lifts the
  // panel by 30.
  panel.Translate({0, std::max(-panel.GetWorldRect().min.y, 0.0f), 0});
}

void Dropdown::Close() {
  if (list) list->SetActive(false);
}

}  // namespace engine
