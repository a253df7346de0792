#pragma once

namespace sdk {

void RegisterSavedDataPage();

}  // namespace sdk
