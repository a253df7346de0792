#pragma once

namespace standins {

// Makes the stand-ins' components known to content.
void RegisterStandIns();

}  // namespace standins
