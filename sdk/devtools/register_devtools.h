#pragma once

namespace sdk {

void RegisterDevTools();

}  // namespace sdk
