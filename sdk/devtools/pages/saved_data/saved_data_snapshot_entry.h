/*
 * Declares a list row that holds its own copy of a snapshot, or none, and refers to a popup that
 * belongs to the page. Init must come before the row is of use.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "sdk/devtools/snapshots/game_snapshot.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace sdk {

class ConfirmationDialogPopup;
class ContentSavedData;

// One snapshot's row. Loading happens at once; deleting asks first.
class SavedDataSnapshotEntry : public engine::Component {
 public:
  // Returns the row itself, so that calls can be chained.
  SavedDataSnapshotEntry& Init(const ContentSavedData& _content, std::optional<GameSnapshot> _snapshot);
  // Empty before Init, and after an Init that was given no snapshot.
  const std::optional<GameSnapshot>& GetSnapshot() const { return snapshot; }
  static std::string GetFormattedLabel(const GameSnapshot& _snapshot);

 private:
  void OnCreate() override;

  void UpdateUI();
  void OnClickLoad();
  void OnClickDelete();

  engine::Ref<engine::Label> label;
  engine::Ref<engine::Button> load_button;
  engine::Ref<engine::Button> delete_button;
  std::optional<GameSnapshot> snapshot;
  // Not described below like the other references, because Init takes it from the page.
  engine::Ref<ConfirmationDialogPopup> confirmation_popup;
  BOOST_DESCRIBE_CLASS(SavedDataSnapshotEntry, (engine::Component), (), (), (label, load_button, delete_button))
};

}  // namespace sdk
