#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One field of a multipart form; with a file name, a file.
struct HttpFormPart {
  std::string name;
  std::string content;
  std::string fileName;
  std::string contentType;
};

// What to ask for. It is a POST when it has a body or a form, and a GET otherwise.
struct HttpRequest {
  std::string url;
  HttpHeaders headers;
  std::optional<std::string> body;
  std::vector<HttpFormPart> form;
  // Of the machine's own time, for the whole exchange; 0 sets no limit.
  double timeoutSeconds = 0;
};

// A connection error is an exchange that did not complete; a protocol error is an answer whose status is no success.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError };

struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  int status = 0;
  // Empty after a connection error.
  std::string body;
  HttpHeaders headers;
  // Says what went wrong, and never quotes the address or a header.
  std::string error;

  bool Succeeded() const { return result == HttpResult::Success; }
  // Names compare without regard to case.
  std::optional<std::string> Header(std::string_view _name) const;
};

struct HttpExchange;

// A request on its way, to be polled. Copies share it, and it goes on when they are all dropped.
class HttpCall {
 public:
  explicit HttpCall(std::shared_ptr<HttpExchange> _exchange) : exchange(std::move(_exchange)) {}

  bool IsDone() const;
  // Its result is InProgress until IsDone. It lives as long as this call.
  const HttpResponse& Response() const;
  const HttpResponse& Wait() const;
  // Ends it with a connection error, unless it has already ended. It is done when this returns.
  void Cancel() const;

 private:
  std::shared_ptr<HttpExchange> exchange;
};

// The web client. Requests run on a thread of their own, so they need no frames to leave, and a POST still under way
// when the process exits gets a moment to finish. Only http and https are spoken, also after a redirect; certificates
// are checked. A request with headers of its own, content types aside, follows no redirect. Every function may be
// called from any thread.
class Http {
 public:
  static HttpCall Send(HttpRequest _request);
  static HttpCall Get(std::string _url) { return Send({.url = std::move(_url)}); }
  static HttpCall Post(std::string _url, std::string _body, std::string _contentType);
  static HttpResponse SendAndWait(HttpRequest _request) { return Send(std::move(_request)).Wait(); }

  // Whether the machine has a network besides loopback, unless SetReachable has said otherwise.
  static bool IsReachable();
  // While it is false, every new request ends with a connection error. With no value, the machine decides again.
  static void SetReachable(std::optional<bool> _isReachable);

  // From now on, what is addressed to the host `_name`, on any port, goes to `_address` ("host:port") instead, and
  // past any proxy. It suits a server whose port changes from one process to the next: the addresses that it hands
  // out under the name stay good after it has gone, for the next one to answer. An empty address forgets the name.
  static void SetAlias(const std::string& _name, const std::string& _address);
};

}  // namespace platform
