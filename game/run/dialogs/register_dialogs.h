#pragma once

namespace Prototypes::Dialogs {

void RegisterDialogs();

}  // namespace Prototypes::Dialogs
