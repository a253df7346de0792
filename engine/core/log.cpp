/*
 * Prints each message as it is written and queues it, and Flush then hands the queue to the
 * listeners of OnMessage. The mutex guards the queue and the output, but isDelivering has no lock,
 * so Flush belongs on the main thread. Write calls it there by itself, while messages from other
 * threads wait for the next Flush.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/text/enum_names.h"

namespace engine {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();
std::mutex mutex;
std::vector<LogMessage> undelivered;
bool isDelivering = false;
std::FILE* output = stdout;

std::string Describe(const Log::Place& _place) {
  const std::string_view path = _place.file_name();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  return fmt::format("{} ({}:{})\n", _place.function_name(), path.substr(path.rfind('/') + 1), _place.line());
}

void Print(const LogMessage& _message) {
  if (!output) return;
  std::string line = _message.text + '\n';
  if (_message.type != LogType::Log) line = fmt::format("[{}] {}", platform::EnumName(_message.type), line);
  if (_message.type == LogType::Exception) line += _message.trace;
  std::fwrite(line.data(), 1, line.size(), output);
  std::fflush(output);
}

}  // namespace

void Log::Info(std::string _text, Place _place) { Write({std::move(_text), Describe(_place), LogType::Log}); }

void Log::Info(std::string _text, std::string_view _contextName, Place _place) {
  Write({std::move(_text), fmt::format("{}on {}\n", Describe(_place), _contextName), LogType::Log});
}

void Log::Warning(std::string _text, Place _place) { Write({std::move(_text), Describe(_place), LogType::Warning}); }

void Log::Error(std::string _text, Place _place) { Write({std::move(_text), Describe(_place), LogType::Error}); }

void Log::PrintTo(std::FILE* _output) {
  const std::lock_guard lock(mutex);
  output = _output;
}

void Log::Write(LogMessage _message) {
  {
    // The lock must end before Flush, which takes the same non-recursive mutex.
    const std::lock_guard lock(mutex);
    Print(_message);
    undelivered.push_back(std::move(_message));
  }
  if (std::this_thread::get_id() == mainThread) Flush();
}

void Log::Flush() {
  // A listener that logs comes back here through Write; its message stays queued for a later Flush
  // instead of recursing.
  if (isDelivering) return;
  std::vector<LogMessage> messages;
  {
    const std::lock_guard lock(mutex);
    // Taking the whole queue lets listeners run without the lock, so they may log too.
    messages.swap(undelivered);
  }
  isDelivering = true;
  for (const LogMessage& message : messages) OnMessage.Raise(message);
  isDelivering = false;
}

}  // namespace engine
