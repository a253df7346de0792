#pragma once

namespace sdk {

// Makes the SDK core's components and assets known to content.
void RegisterSdkCore();

}  // namespace sdk
