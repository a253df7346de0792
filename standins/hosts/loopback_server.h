#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http/http.h"

namespace standins {

// A request as the server received it.
struct HostRequest {
  std::string method;
  // The path and the query as they were sent, still encoded.
  std::string target;
  std::string path;
  // Decoded.
  std::vector<std::pair<std::string, std::string>> parameters;
  platform::HttpHeaders headers;
  std::string body;
  std::vector<platform::HttpFormPart> form;

  // Both give the empty text for what is absent.
  std::string Parameter(std::string_view _name) const;
  std::string Header(std::string_view _name) const;
};

// One answer of a loopback host, whether a handler makes it or a test scripts it.
struct HostAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  platform::HttpHeaders headers;
  // Held back until ReleaseStalled, or until the server stops.
  bool stalls = false;
};

// A web server inside the process, on 127.0.0.1 and a free port. It answers by path, keeps a journal of what it
// received, and takes scripted answers. Every answer carries the date of the process's calendar clock.
class LoopbackServer {
 public:
  // Runs on one of the server's threads.
  using Handler = std::function<HostAnswer(const HostRequest&)>;

  LoopbackServer();
  // Lets the requests that are on their way arrive first.
  ~LoopbackServer();

  // "http://127.0.0.1:PORT", followed by the path.
  std::string Url(std::string_view _path = {}) const;

  // The longest prefix that matches a request's path wins; a path that none matches gets a 404.
  void Route(std::string _pathPrefix, Handler _handler);
  // Replaces the answer of a route for good.
  void Answer(std::string _pathPrefix, HostAnswer _answer);
  // Queues an answer for one request, ahead of any route.
  void AnswerOnce(std::string _pathPrefix, HostAnswer _answer);
  void ReleaseStalled();

  // Oldest first, out of the last thousand requests.
  std::vector<HostRequest> Received(std::string_view _pathPrefix = {}) const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation;
};

}  // namespace standins
