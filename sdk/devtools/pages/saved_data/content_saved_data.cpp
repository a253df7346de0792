/*
 * Lists the snapshots of one storage type and keeps the rows in step with GameSnapshotController.
 * Enabling, saving, deleting, refreshing and logging in all lead to CreateSnapshotEntries, which
 * asks the controller and gets its answer in ShowSnapshots. That method reuses the rows it can,
 * destroys the rest and calls Sort, which orders both the entries vector and the rows on screen.
 * An online page waits for a session token before its first request. Controller events are shared
 * between pages, so a deletion is filtered by storage type.
 */
#include "sdk/devtools/pages/saved_data/content_saved_data.h"

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/label.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/devtools/pages/saved_data/login_form.h"
#include "sdk/devtools/pages/saved_data/popups.h"
#include "sdk/devtools/pages/saved_data/saved_data_snapshot_entry.h"

namespace sdk {
namespace {

using Controller = GameSnapshotController;
using engine::Color;

// An upload that takes longer is missing from the list until the next refresh.
constexpr double UPLOAD_SECONDS = 1;

// The dropdown index stands for the enum value, here and where Sort casts it back. This holds as
// long as the values count up from 0 in declared order: Name is 0 and Date is 1.
template <class Enum>
void Offer(engine::Dropdown& _dropdown, Enum _chosen) {
  std::vector<std::string> options;
  for (const Enum value : platform::EnumValues<Enum>()) options.push_back(platform::EnumName(value));
  _dropdown.SetOptions(std::move(options));
  _dropdown.SetValueWithoutNotify(static_cast<int>(_chosen));
}

// Defines ascending order only; Sort reverses the result for DSC. Names ignore case, so "alpha"
// comes before "Beta".
bool ComesFirst(const GameSnapshot& _a, const GameSnapshot& _b, ContentSavedData::SortByParameter _parameter) {
  if (_parameter == ContentSavedData::SortByParameter::Date) return _a.creation_date < _b.creation_date;
  return platform::ToLower(_a.name) < platform::ToLower(_b.name);
}

}  // namespace

void ContentSavedData::OnCreate() {
  // Both choices are set before the listeners are added. Date with DSC puts the newest snapshot
  // first.
  Offer(*sort_parameter_dropdown, SortByParameter::Date);
  Offer(*sort_order_dropdown, SortByOrder::DSC);
  sort_parameter_dropdown->OnValueChanged.Add(this, &ContentSavedData::Sort);
  sort_order_dropdown->OnValueChanged.Add(this, &ContentSavedData::Sort);
  create_snapshot_popup->ConfirmedEvent.Add(this, &ContentSavedData::OnSaveSnapshot);
  refresh_entries_button->OnClick.Add(this, &ContentSavedData::OnRefreshEntriesClicked);
  reset_button->OnClick.Add(this, &ContentSavedData::OnResetClicked);

  // The rest needs login_screen, which a page of another storage type does not have.
  if (storage_type != SnapshotStorageType::Online) return;
  login_screen->Show();
  login_screen->LoggedInEvent.Add(this, &ContentSavedData::CreateSnapshotEntries);
  Controller::FailedCommunicatingWithServerEvent.Add(
      this, [this] { SetInfoText("Failed communicating with server.", Color::RED); });
}

void ContentSavedData::OnEnable() {
  Controller::MessageEvent.Add(this, &ContentSavedData::OnReceivedMessage);
  Controller::OnSnapshotDeletedEvent.Add(this, &ContentSavedData::OnSnapshotDeleted);
  // Without a token an online page stays empty until LoggedInEvent makes the request.
  if (storage_type != SnapshotStorageType::Online || Controller::HasSessionToken()) CreateSnapshotEntries();
}

void ContentSavedData::OnDisable() {
  DestroySnapshotEntries();
  Controller::MessageEvent.Remove(this);
  Controller::OnSnapshotDeletedEvent.Remove(this);
}

void ContentSavedData::OnSaveSnapshot(const std::string& _name) {
  // Cleared before the controller is called, so that a message it sends during the call stays
  // visible.
  ResetInfoText();
  Controller::CreateSnapshot(platform::Trim(_name), storage_type);
  // Other storage types are listed again at once; an online upload first gets UPLOAD_SECONDS to
  // finish.
  if (storage_type != SnapshotStorageType::Online) return CreateSnapshotEntries();
  WhenDone(RealTimeDelay(UPLOAD_SECONDS), engine::Callback<>(this, &ContentSavedData::CreateSnapshotEntries));
}

void ContentSavedData::OnResetClicked() {
  ResetInfoText();
  Controller::ResetSavedData();
}

void ContentSavedData::OnRefreshEntriesClicked() {
  ResetInfoText();
  CreateSnapshotEntries();
}

void ContentSavedData::OnSnapshotDeleted(const GameSnapshot& _snapshot) {
  // The event also reports deletions from other storage types, which do not concern this list.
  if (_snapshot.storage_type != storage_type) return;
  SetInfoText(fmt::format("Deleted '{}' snapshot", _snapshot.name), Color::GREEN);
  CreateSnapshotEntries();
}

void ContentSavedData::OnReceivedMessage(const Controller::Message& _message) {
  SetInfoText(_message.text, _message.GetTextColor());
}

void ContentSavedData::CreateSnapshotEntries() {
  Controller::GetSnapshots(storage_type, {this, &ContentSavedData::ShowSnapshots});
}

void ContentSavedData::ShowSnapshots(const std::vector<GameSnapshot>& _snapshots) {
  // The answer may come after the page was hidden. Rows made then would outlast the cleanup in
  // OnDisable.
  if (!IsRunning()) return;
  // A snapshot that is still there keeps its row, so that a refill never pulls a button from under a finger.
  std::vector<engine::Ref<SavedDataSnapshotEntry>> shown;
  for (const GameSnapshot& snapshot : _snapshots) {
    // The path identifies a snapshot. With rows A and B and a new list of B and C, B keeps its
    // row, C gets a clone, and A is left in entries to be destroyed below.
    const auto kept = std::ranges::find_if(entries, [&](const engine::Ref<SavedDataSnapshotEntry>& _entry) {
      return _entry->GetSnapshot() && _entry->GetSnapshot()->path == snapshot.path;
    });
    if (kept == entries.end()) {
      shown.emplace_back(Clone(row_template, snapshots_group).Init(*this, snapshot));
    } else {
      // Copied before the erase, which invalidates kept. Taking the row out of entries also saves
      // it from DestroySnapshotEntries, and Init then gives it the new data.
      shown.push_back(*kept);
      entries.erase(kept);
      shown.back()->Init(*this, snapshot);
    }
  }
  DestroySnapshotEntries();
  entries = std::move(shown);
  Sort();
}

void ContentSavedData::DestroySnapshotEntries() {
  // The exchange empties entries first, so the member no longer refers to rows that are being
  // destroyed.
  for (const auto& entry : std::exchange(entries, {})) {
    // It lasts to the end of the frame, and would be drawn beside its successor.
    entry->GetObject().SetActive(false);
    entry->GetObject().Destroy();
  }
}

void ContentSavedData::Sort() {
  const auto parameter = static_cast<SortByParameter>(sort_parameter_dropdown->GetValue());
  // Reads each row's snapshot without a check, relying on the Init that ShowSnapshots gave it.
  // Rows that compare equal have no fixed order among themselves.
  std::ranges::sort(entries, [&](const auto& _a, const auto& _b) {
    return ComesFirst(*_a->GetSnapshot(), *_b->GetSnapshot(), parameter);
  });
  if (static_cast<SortByOrder>(sort_order_dropdown->GetValue()) == SortByOrder::DSC) std::ranges::reverse(entries);
  // Moving each row to the end in turn leaves the children in the order of entries: after A, B and
  // C have each gone last, they stand as A, B, C.
  for (const auto& entry : entries) entry->GetTransform().SetAsLastSibling();
}

void ContentSavedData::SetInfoText(std::string _message, const Color& _color) {
  info_text->SetColor(_color);
  info_text->SetText(std::move(_message));
}

void ContentSavedData::ResetInfoText() { info_text->SetText(""); }

}  // namespace sdk
