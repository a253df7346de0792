/*
 * Rethrows the exception being handled so that its type picks the message and trace; outside a
 * catch block the bare throw would end the process.
 */
#include "engine/core/guarded.h"

#include "engine/core/log.h"
#include "engine/core/traced_error.h"

namespace engine {

void LogCurrentException() {
  try {
    throw;
  } catch (const TracedError& error) {
    Log::Write({error.what(), error.GetTrace(), LogType::Exception});
  } catch (const std::exception& error) {
    Log::Write({error.what(), "", LogType::Exception});
  } catch (...) {
    Log::Write({"Unknown exception", "", LogType::Exception});
  }
}

}  // namespace engine
