// A link that launched the game or reached it later, taken apart and handed to a route, as the router does.

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/tracked.h"
#include "platform/text/percent_encoding.h"
#include "platform/text/uri.h"
#include "sdk/core/deep_links/deep_linking_manager.h"

namespace {

enum class Kind { Coins, Gems };
BOOST_DESCRIBE_ENUM(Kind, Coins, Gems)

// A controller with a parameter of each kind that a route can fill.
struct Controller : engine::Tracked {
  void Open(std::string, int, std::int64_t, bool, double, Kind, std::vector<int>) {}
};

bool loggedException = false;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::OnMessage.Add(nullptr, [](const engine::LogMessage& _message) {
    if (_message.type == engine::LogType::Exception) loggedException = true;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* _data, std::size_t _size) {
  const std::optional<platform::Uri> uri =
      platform::Uri::TryParse(std::string_view(reinterpret_cast<const char*>(_data), _size));
  if (!uri) return 0;
  sdk::DLRoute::Query query = sdk::UriExtensions::ParseQueryString(*uri);
  for (auto& [name, value] : query) value = platform::PercentDecode(value);

  Controller controller;
  const sdk::DLRoute route("open", &controller, &Controller::Open,
                           {"text", "count", "big", "flag", "share", "kind", "list"});
  route.method(query);
  engine::Log::Flush();
  if (loggedException) std::abort();
  return 0;
}
