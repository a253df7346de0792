/*
 * Fills one row of the list and carries out its two buttons. Init stores the snapshot and the
 * page's confirmation popup, and later clicks work from these. A row without a snapshot shows an
 * error text and ignores both buttons.
 */
#include "sdk/devtools/pages/saved_data/saved_data_snapshot_entry.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "sdk/devtools/pages/saved_data/content_saved_data.h"
#include "sdk/devtools/pages/saved_data/popups.h"

namespace sdk {

void SavedDataSnapshotEntry::OnCreate() {
  load_button->OnClick.Add(this, &SavedDataSnapshotEntry::OnClickLoad);
  delete_button->OnClick.Add(this, &SavedDataSnapshotEntry::OnClickDelete);
}

SavedDataSnapshotEntry& SavedDataSnapshotEntry::Init(const ContentSavedData& _content,
                                                     std::optional<GameSnapshot> _snapshot) {
  snapshot = std::move(_snapshot);
  confirmation_popup = _content.GetPopup();
  UpdateUI();
  // Comes after the label's text has changed, since the row is to be laid out around the new text.
  engine::Layout::Rebuild(*GetTransform().AsUi());
  return *this;
}

void SavedDataSnapshotEntry::UpdateUI() {
  label->SetText(snapshot ? GetFormattedLabel(*snapshot) : "Failed loading entry. Provided snapshot data is null.");
}

std::string SavedDataSnapshotEntry::GetFormattedLabel(const GameSnapshot& _snapshot) {
  // Only the outer slashes go: "/boss/run1/" becomes "boss/run1", and a name made of slashes alone
  // becomes empty. The view trims without copying, and the snapshot keeps its full name.
  std::string_view name = _snapshot.name;
  while (name.starts_with('/')) name.remove_prefix(1);
  while (name.ends_with('/')) name.remove_suffix(1);
  return fmt::format("{} {}", _snapshot.creation_date.Format("yyyy-MM-dd HH:mm:ss"), name);
}

void SavedDataSnapshotEntry::OnClickLoad() {
  if (snapshot) GameSnapshotController::Load(*snapshot);
}

void SavedDataSnapshotEntry::OnClickDelete() {
  if (!snapshot) return;
  // A refresh may destroy this row while the question is open, so the answer must not depend on it.
  const auto remove = [doomed = *snapshot] { GameSnapshotController::RemoveSnapshot(doomed); };
  // The question shows the name untrimmed, unlike the label. The callback is bound to the popup,
  // in keeping with the copy that it captures.
  confirmation_popup->Present(fmt::format("Delete '{}' snapshot?", snapshot->name), "Cancel", "Delete", nullptr,
                              {confirmation_popup, remove});
}

}  // namespace sdk
