/*
 * Sends real requests to a server on the loopback address and compares what the caller gets with
 * what the server received. The server answers from a table of paths that each test fills before
 * it sends. SendAndWait gives the response directly, while Get, Post and Send run in the
 * background until Task::WaitForAll has seen them through. The last test adds the virtual clock,
 * which holds finished answers back until time moves.
 */
#include "platform/http/http.h"

#include <gmock/gmock.h>

#include "platform/tasks/task.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "standins/hosts/loopback_server.h"

namespace platform {
namespace {

TEST(Http, TellsSuccessAndTheTwoKindsOfErrorApart) {
  // A request sent through this proxy would not reach the test server, so the successes below also
  // show that the proxy is passed by.
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  standins::LoopbackServer server;
  server.Answer("/page", {.body = "hello"});
  server.Answer("/moved", {.status = 302, .headers = {{"Location", "/page"}}});
  server.Answer("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
  server.Answer("/slow", {.stalls = true});

  const HttpResponse moved = Http::SendAndWait({.url = server.Url("/moved")});
  EXPECT_EQ(moved.body, "hello");
  EXPECT_TRUE(DateTime::TryParseHttpDate(moved.Header("date").value()));
  // The headers are those of the final page; the Location of the 302 before it is gone.
  EXPECT_EQ(moved.Header("location"), std::nullopt);

  // ProtocolError means that the server answered, but not with success; ConnectionError means that
  // no usable answer came. The redirect that worked above ends as a ProtocolError once the request
  // carries a login-password header.
  const std::pair<HttpRequest, HttpResult> failures[] = {
      {{.url = server.Url("/missing")}, HttpResult::ProtocolError},
      {{.url = server.Url("/moved"), .headers = {{"login-password", "secret"}}}, HttpResult::ProtocolError},
      {{.url = server.Url("/local")}, HttpResult::ConnectionError},
      {{.url = "file:///etc/passwd"}, HttpResult::ConnectionError},
      {{.url = server.Url("/page"), .headers = {{"a", "b\r\nc: d"}}}, HttpResult::ConnectionError},
      {{.url = server.Url("/slow"), .timeoutSeconds = 0.05}, HttpResult::ConnectionError}};
  for (const auto& [request, result] : failures) EXPECT_EQ(Http::SendAndWait(request).result, result) << request.url;

  Http::SetReachable(false);
  EXPECT_EQ(Http::SendAndWait({.url = server.Url("/page")}).result, HttpResult::ConnectionError);
}

TEST(Http, AnAliasLeadsToItsServerPastAnyProxyUntilItIsForgotten) {
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  standins::LoopbackServer server;
  server.Answer("/page", {.body = "hello"});
  // An alias target is a host and port without the scheme, hence the cut.
  Http::SetAlias("hosts.invalid", ReplaceAll(server.Url(), "http://", ""));
  EXPECT_EQ(Http::SendAndWait({.url = "http://hosts.invalid/page"}).body, "hello");
  // The alias goes by host name alone: port 8080 in the address still leads to the server's own
  // port.
  EXPECT_EQ(Http::SendAndWait({.url = "http://hosts.invalid:8080/page"}).body, "hello");
  EXPECT_EQ(server.Received("/page").size(), 2u);

  Http::SetAlias("hosts.invalid", "");
  // The name .invalid is reserved and never resolves, so without the alias the request fails, and
  // the server's count stays at two.
  EXPECT_EQ(Http::SendAndWait({.url = "http://hosts.invalid/page"}).result, HttpResult::ConnectionError);
  EXPECT_EQ(server.Received("/page").size(), 2u);
}

TEST(Http, PostsLeaveWithoutBeingPolled) {
  standins::LoopbackServer server;
  // The length is given because a plain C string would end at the zero byte, after three of the
  // seven bytes.
  const std::string bytes("zip\0zip", 7);
  Http::Post(server.Url("/event"), "{}", "application/json");
  Http::Send({.url = server.Url("/upload"), .form = {{"save", bytes, "save.zip", "application/zip"}}});
  ASSERT_TRUE(Task::WaitForAll(30));

  EXPECT_EQ(server.Received("/event").at(0).body, "{}");
  EXPECT_EQ(server.Received("/event").at(0).Header("content-type"), "application/json");
  EXPECT_EQ(server.Received("/upload").at(0).form.at(0).content, bytes);
  EXPECT_EQ(server.Received("/upload").at(0).form.at(0).fileName, "save.zip");
}

TEST(Http, OnTheVirtualClockAnswersArriveWithTheNextInstant) {
  Clock::UseVirtualTime();
  standins::LoopbackServer server;
  server.Answer("/slow", {.stalls = true});
  const HttpCall quick = Http::Get(server.Url("/"));
  ASSERT_TRUE(Task::WaitForAll(30));
  // The request is finished, but its answer is held until the clock advances.
  EXPECT_FALSE(quick.IsDone());
  Clock::Advance(0.01);
  EXPECT_TRUE(quick.IsDone());

  const HttpCall slow = Http::Get(server.Url("/slow"));
  // The stalled request outlasts this short wait. The next wait returns true although the request
  // is still open, because it no longer counts.
  EXPECT_FALSE(Task::WaitForAll(0.01));
  EXPECT_TRUE(Task::WaitForAll(30)) << "a stalled request is waited for once";
  slow.Cancel();
  EXPECT_EQ(slow.Response().result, HttpResult::ConnectionError);
}

}  // namespace
}  // namespace platform
