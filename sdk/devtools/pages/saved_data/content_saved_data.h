#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

namespace engine {
class Button;
class Dropdown;
class Label;
}  // namespace engine

namespace sdk {

class ConfirmationDialogPopup;
class CreateSnapshotPopup;
class LoginForm;
class SavedDataSnapshotEntry;

// One page of the "Saved Data" tab. It lists the snapshots of one storage, and has them created, restored and deleted.
// Its rows exist only while it is shown.
class ContentSavedData : public engine::Component {
 public:
  enum class SortByParameter { Name, Date };
  BOOST_DESCRIBE_NESTED_ENUM(SortByParameter, Name, Date)
  enum class SortByOrder { ASC, DSC };
  BOOST_DESCRIBE_NESTED_ENUM(SortByOrder, ASC, DSC)

  engine::Ref<ConfirmationDialogPopup> GetPopup() const { return popup; }
  // The old rows stay until the new list has arrived, and those of snapshots that are still there stay after it.
  void CreateSnapshotEntries();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnSaveSnapshot(const std::string& _name);
  void OnResetClicked();
  void OnRefreshEntriesClicked();
  void OnSnapshotDeleted(const GameSnapshot& _snapshot);
  void OnReceivedMessage(const GameSnapshotController::Message& _message);

  void ShowSnapshots(const std::vector<GameSnapshot>& _snapshots);
  void DestroySnapshotEntries();
  void Sort();
  void SetInfoText(std::string _message, const engine::Color& _color);
  void ResetInfoText();

  SnapshotStorageType storage_type = SnapshotStorageType::Local;
  engine::Ref<SavedDataSnapshotEntry> row_template;
  engine::Ref<ConfirmationDialogPopup> popup;
  engine::Ref<engine::Label> info_text;
  engine::Ref<engine::Transform> snapshots_group;
  engine::Ref<CreateSnapshotPopup> create_snapshot_popup;
  engine::Ref<engine::Dropdown> sort_parameter_dropdown;
  engine::Ref<engine::Dropdown> sort_order_dropdown;
  engine::Ref<engine::Button> refresh_entries_button;
  engine::Ref<engine::Button> reset_button;
  // Only an online page has one.
  engine::Ref<LoginForm> login_screen;
  // In the order shown.
  std::vector<engine::Ref<SavedDataSnapshotEntry>> entries;
  BOOST_DESCRIBE_CLASS(ContentSavedData, (engine::Component), (), (),
                       (storage_type, row_template, popup, info_text, snapshots_group, create_snapshot_popup,
                        sort_parameter_dropdown, sort_order_dropdown, refresh_entries_button, reset_button,
                        login_screen))
};

}  // namespace sdk
