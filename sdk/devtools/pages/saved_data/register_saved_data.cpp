/*
 * Registers the page's component types, from the page itself to its rows, popups and login form,
 * with the engine in a single call, so that callers need none of their headers.
 */
#include "sdk/devtools/pages/saved_data/register_saved_data.h"

#include "engine/content/type_registry.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "sdk/devtools/pages/saved_data/content_saved_data.h"
#include "sdk/devtools/pages/saved_data/login_form.h"
#include "sdk/devtools/pages/saved_data/popups.h"
#include "sdk/devtools/pages/saved_data/saved_data_snapshot_entry.h"

namespace sdk {

void RegisterSavedDataPage() {
  engine::RegisterTypes<ContentSavedData, SavedDataSnapshotEntry, CreateSnapshotPopup, ConfirmationDialogPopup,
                        LoginForm>();
}

}  // namespace sdk
