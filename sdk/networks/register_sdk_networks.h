#pragma once

namespace sdk {

// Makes the components of the ad networks, attribution and telemetry known to content.
void RegisterSdkNetworks();

// Plugs the ad services and the listeners into the SDK core. Once, before the first scene loads.
void ConnectSdkNetworks();

}  // namespace sdk
