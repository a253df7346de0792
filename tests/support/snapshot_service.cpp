/*
 * Plays the server that stores snapshots: a login hands out a token, and the other four routes
 * demand it before they list, take, give or delete archives. The archives live in memory, shared
 * by the routes and by Store, which lets a test put one there directly. A mutex guards them.
 */
#include "tests/support/snapshot_service.h"

#include <fmt/format.h>

#include "platform/json/records.h"
#include "platform/text/percent_encoding.h"
#include "platform/text/strings.h"
#include "sdk/devtools/snapshots/service_responses.h"

using standins::HostAnswer;
using standins::HostRequest;

namespace {

// Doubled braces are literal ones to fmt, so "failed" gives {"status":"failed"}.
HostAnswer Status(std::string_view _status) { return {.body = fmt::format(R"({{"status":"{}"}})", _status)}; }

}  // namespace

SnapshotService::SnapshotService() {
  server.Route("/saved_data_manager/login", [](const HostRequest& _request) -> HostAnswer {
    // The credentials arrive percent-encoded in headers, so they are decoded before the
    // comparison.
    const auto field = [&](const char* _name) { return platform::PercentDecode(_request.Header(_name)); };
    if (field("login-username") != USERNAME || field("login-password") != PASSWORD) return Status("failed");
    return {.body = fmt::format(R"({{"status":"success","SID":"{}"}})", TOKEN)};
  });
  RouteBehindLogin("get", &SnapshotService::List);
  RouteBehindLogin("upload", &SnapshotService::Upload);
  RouteBehindLogin("download", &SnapshotService::Download);
  RouteBehindLogin("delete", &SnapshotService::Delete);
}

void SnapshotService::Store(const std::string& _name, std::string _archive) {
  const std::lock_guard lock(mutex);
  archives[_name] = std::move(_archive);
}

void SnapshotService::RouteBehindLogin(const std::string& _name, Operation _operation) {
  server.Route("/saved_data_manager/" + _name, [this, _operation](const HostRequest& _request) {
    // The token must come straight after the question mark and be followed by an ampersand, even
    // when no parameter follows.
    if (!platform::Contains(_request.target, fmt::format("?{}&", TOKEN))) return Status("unauthenticated");
    // Held for the whole operation, so the operations must not lock the mutex themselves.
    const std::lock_guard lock(mutex);
    return (this->*_operation)(_request);
  });
}

HostAnswer SnapshotService::List(const HostRequest&) {
  sdk::GetSnapshotsResponse listing{{"success"}};
  for (const auto& [name, archive] : archives) {
    // The link carries the token in the form that the login check expects, so it can be requested
    // as it stands. The name is encoded because it may hold characters such as & that would split
    // the query.
    const std::string path =
        fmt::format("/saved_data_manager/download?{}&file={}", TOKEN, platform::PercentEncode(name));
    // The day is the entry's place in the listing: the first gets 2025-05-01, the second
    // 2025-05-02. The times are therefore predictable, but say nothing about when an archive was
    // stored.
    listing.files.push_back({fmt::format("2025-05-{:02} 08:30:00", listing.files.size() + 1), name, server.Url(path)});
  }
  return {.body = platform::ToJson(listing)};
}

HostAnswer SnapshotService::Upload(const HostRequest& _request) {
  // Exactly one form field is accepted. Its name becomes the snapshot's name, and an archive
  // already stored under that name is replaced.
  if (_request.form.size() != 1) return Status("failed");
  archives[_request.form[0].name] = _request.form[0].content;
  return Status("success");
}

HostAnswer SnapshotService::Download(const HostRequest& _request) {
  const auto found = archives.find(_request.Parameter("file"));
  if (found == archives.end()) return Status("failed");
  return {.body = found->second, .contentType = "application/zip"};
}

HostAnswer SnapshotService::Delete(const HostRequest& _request) {
  // Erasing reports how many entries went, so an unknown name gives 0 and the answer is "failed".
  return Status(archives.erase(_request.Parameter("file")) ? "success" : "failed");
}
