/*
 * Runs an HTTP server on a thread of its own and answers from a table of routes and a queue of
 * scripted answers. The library's threads enter at Serve, which journals the request and picks a
 * handler under the mutex, then runs that handler without it. The public methods change or read
 * the same tables under the same mutex, so they may be called while requests are being served. An
 * answer that stalls waits on a condition variable until Release moves the counter on or closes
 * the server.
 */
#include "standins/hosts/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/tasks/task.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"

namespace standins {
namespace {

constexpr size_t JOURNAL_LENGTH = 1000;
constexpr double CLOSING_SECONDS = 2;

// Makes a copy that outlives the library's request, as the journal keeps it after the answer has
// gone out.
HostRequest Convert(const httplib::Request& _request) {
  HostRequest request{.method = _request.method,
                      .target = _request.target,
                      .path = _request.path,
                      .parameters = {_request.params.begin(), _request.params.end()},
                      .headers = {_request.headers.begin(), _request.headers.end()},
                      .body = _request.body};
  for (const auto& [name, part] : _request.files)
    request.form.push_back({name, part.content, part.filename, part.content_type});
  return request;
}

}  // namespace

// The mutex guards the routes, the scripted answers, the journal and the release state.
// LoopbackServer's methods lock it themselves before they touch these fields.
class LoopbackServer::Implementation {
 public:
  Implementation() {
    const auto serve = [this](const httplib::Request& _request, httplib::Response& _response) {
      Serve(_request, _response);
    };
    server.Get(".*", serve);
    server.Post(".*", serve);
    // An idle connection would keep a thread, and the exit, waiting for seconds.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The library's own options would let another process share the port.
    server.set_socket_options([this](int _socket) { listener = _socket; });
    // The port is bound before the thread starts, so Url is valid once the constructor returns,
    // and a failure throws while there is no thread to join.
    port = server.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("The stand-in hosts could not open a port on 127.0.0.1.");
    // With the library's backlog of five, a burst of events would wait a second for a second try.
    listen(listener, SOMAXCONN);

    thread = std::thread([this] { server.listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!server.is_running()) std::this_thread::yield();
  }

  ~Implementation() {
    // Stalled requests are let go first, because the server's thread cannot be joined while one of
    // them still waits. With isClosing set, a request that arrives later does not stall either.
    Release(true);
    platform::Task::WaitForAll(CLOSING_SECONDS);
    server.stop();
    thread.join();
  }

  void Release(bool _forGood) {
    const std::lock_guard lock(mutex);
    // A counter rather than a flag, so that a release frees the requests already here and not
    // later ones. A request that arrived at 0 goes on when this becomes 1; one that arrives after
    // that waits for 2.
    ++releases;
    isClosing = _forGood;
    released.notify_all();
  }

  int port = 0;
  std::mutex mutex;
  std::map<std::string, Handler> routes;
  std::vector<std::pair<std::string, HostAnswer>> scripted;
  std::deque<HostRequest> journal;

 private:
  void Serve(const httplib::Request& _request, httplib::Response& _response) {
    const HostRequest request = Convert(_request);
    std::unique_lock lock(mutex);
    journal.push_back(request);
    if (journal.size() > JOURNAL_LENGTH) journal.pop_front();
    const Handler handler = TakeHandler(request.path);
    // Taken under the same lock as the journal entry. Once a request shows up in Received,
    // ReleaseStalled is sure to free it, even if its handler is still running and the wait has not
    // begun.
    const int releasesAtArrival = releases;
    lock.unlock();

    // The lock is not held here, so a handler may call Route or Received without a deadlock.
    // Handlers can therefore run on several threads at once.
    const HostAnswer answer = handler(request);
    if (answer.stalls) {
      lock.lock();
      released.wait(lock, [&] { return isClosing || releases != releasesAtArrival; });
    }
    _response.status = answer.status;
    _response.set_content(answer.body, answer.contentType);
    for (const auto& [name, value] : answer.headers) _response.set_header(name, value);
    if (!_response.has_header("Date")) _response.set_header("Date", platform::Clock::UtcNow().ToHttpDate());
  }

  // The caller must hold the mutex. The handler is returned by value, so replacing a route does
  // not disturb a request that is already being answered.
  Handler TakeHandler(const std::string& _path) {
    const auto matches = [&](const auto& _entry) { return _path.starts_with(_entry.first); };
    HostAnswer answer{.status = 404};
    // Scripted answers are tried in the order they were queued, not by the length of their prefix,
    // and the first match is used up.
    if (const auto once = std::ranges::find_if(scripted, matches); once != scripted.end()) {
      answer = std::move(once->second);
      scripted.erase(once);
    } else if (const auto route = std::find_if(routes.rbegin(), routes.rend(), matches); route != routes.rend()) {
      // Of two prefixes of one path, the longer sorts last.
      return route->second;
    }
    return [answer](const HostRequest&) { return answer; };
  }

  std::condition_variable released;
  int releases = 0;
  bool isClosing = false;
  int listener = -1;
  httplib::Server server;
  std::thread thread;
};

std::string HostRequest::Parameter(std::string_view _name) const {
  for (const auto& [name, value] : parameters) {
    // Of a repeated parameter, the first value wins.
    if (name == _name) return value;
  }
  return {};
}

std::string HostRequest::Header(std::string_view _name) const {
  for (const auto& [name, value] : headers) {
    if (platform::EqualsIgnoreCase(name, _name)) return value;
  }
  return {};
}

LoopbackServer::LoopbackServer() : implementation(std::make_unique<Implementation>()) {}
// Defined here because the unique_ptr can delete Implementation only where that class is complete.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view _path) const {
  return "http://127.0.0.1:" + std::to_string(implementation->port) + std::string(_path);
}

void LoopbackServer::Route(std::string _pathPrefix, Handler _handler) {
  const std::lock_guard lock(implementation->mutex);
  implementation->routes[std::move(_pathPrefix)] = std::move(_handler);
}

void LoopbackServer::Answer(std::string _pathPrefix, HostAnswer _answer) {
  Route(std::move(_pathPrefix), [answer = std::move(_answer)](const HostRequest&) { return answer; });
}

// Several answers for one prefix go to successive requests, after which the route applies again.
void LoopbackServer::AnswerOnce(std::string _pathPrefix, HostAnswer _answer) {
  const std::lock_guard lock(implementation->mutex);
  implementation->scripted.emplace_back(std::move(_pathPrefix), std::move(_answer));
}

void LoopbackServer::ReleaseStalled() { implementation->Release(false); }

std::vector<HostRequest> LoopbackServer::Received(std::string_view _pathPrefix) const {
  const std::lock_guard lock(implementation->mutex);
  std::vector<HostRequest> requests;
  std::ranges::copy_if(implementation->journal, std::back_inserter(requests),
                       [&](const HostRequest& _request) { return _request.path.starts_with(_pathPrefix); });
  return requests;
}

}  // namespace standins
