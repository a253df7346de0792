#include "platform/http/http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "platform/tasks/task.h"
#include "platform/text/strings.h"

namespace platform {

// What a call and the client's thread share. The response belongs to that thread until the task is finished.
struct HttpExchange {
  HttpRequest request;
  HttpResponse response;
  Task task = Task::Begin();
  std::atomic<bool> isCancelled = false;
};

namespace {

constexpr auto EXIT_GRACE = std::chrono::seconds(2);
constexpr size_t MAX_BODY_BYTES = 256 << 20;
constexpr long MAX_REDIRECTS = 10;
constexpr char PROTOCOLS[] = "http,https";

enum class Reachability { AskMachine, Reachable, Unreachable };
std::atomic<Reachability> reachability = Reachability::AskMachine;

std::mutex aliasesMutex;
std::map<std::string, std::string> aliases;

template <auto Free>
struct FreeWith {
  void operator()(auto* _handle) const { Free(_handle); }
};

bool IsPost(const HttpRequest& _request) { return _request.body || !_request.form.empty(); }

// Why the request must not leave, if there is a reason.
std::optional<std::string> Refusal(const HttpRequest& _request) {
  constexpr std::string_view LINE_BREAKS("\r\n\0", 3);
  const std::string url = ToLower(_request.url);
  if (!url.starts_with("http://") && !url.starts_with("https://")) return "Unsupported protocol";
  if (url.find_first_of(LINE_BREAKS) != url.npos) return "Malformed URL";
  for (const auto& [name, value] : _request.headers) {
    if ((name + value).find_first_of(LINE_BREAKS) != name.npos) return "Malformed header";
  }
  if (reachability == Reachability::Unreachable) return "No Internet Connection";
  return std::nullopt;
}

void Fail(HttpExchange& _exchange, std::string _error) {
  _exchange.response = {.result = HttpResult::ConnectionError, .error = std::move(_error)};
  _exchange.task.Finish();
}

// One exchange in the hands of the library.
class Transfer {
 public:
  Transfer(std::shared_ptr<HttpExchange> _exchange, CURLM* _multi) : exchange(std::move(_exchange)), multi(_multi) {
    const HttpRequest& request = exchange->request;
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    // The library would repeat the caller's headers, which may hold a login, to whichever host a redirect names.
    Set(CURLOPT_FOLLOWLOCATION, std::ranges::all_of(request.headers, IsHarmless) ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_NOSIGNAL, 1L);
    std::string unproxied = ProxyExceptions();
    UseAliases(unproxied);
    Set(CURLOPT_NOPROXY, unproxied.c_str());
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
    Set(CURLOPT_WRITEDATA, &exchange->response);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, &exchange->response);
    AddHeader("Expect:");
    for (const auto& [name, value] : request.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
    Set(CURLOPT_HTTPHEADER, headers.get());
    if (!request.form.empty()) {
      AddForm(request.form);
    } else if (request.body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      Set(CURLOPT_POSTFIELDS, request.body->data());
    }
    curl_multi_add_handle(multi, easy.get());
  }
  ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

  CURL* Handle() const { return easy.get(); }
  HttpExchange& Exchange() const { return *exchange; }

  void Complete(CURLcode _code) {
    if (_code != CURLE_OK) return Fail(*exchange, curl_easy_strerror(_code));
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse& response = exchange->response;
    response.status = static_cast<int>(status);
    response.result = status < 300 ? HttpResult::Success : HttpResult::ProtocolError;
    if (!response.Succeeded()) response.error = "HTTP status " + std::to_string(status);
    exchange->task.Finish();
  }

 private:
  static bool IsHarmless(const HttpHeaders::value_type& _header) {
    return EqualsIgnoreCase(_header.first, "Content-Type") || EqualsIgnoreCase(_header.first, "Accept");
  }

  // Loopback, and whatever the environment already keeps away from its proxy.
  static std::string ProxyExceptions() {
    const char* configured = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    const std::string others = configured ? configured : "";
    return others == "*" ? others : "localhost,127.0.0.1,::1," + others;
  }

  // An alias names a server of this machine, which no proxy can reach.
  void UseAliases(std::string& _unproxied) {
    const std::lock_guard lock(aliasesMutex);
    for (const auto& [name, address] : aliases) {
      if (_unproxied != "*") _unproxied += (_unproxied.ends_with(',') ? "" : ",") + name;
      connectTo.reset(curl_slist_append(connectTo.release(), (name + "::" + address).c_str()));
    }
    Set(CURLOPT_CONNECT_TO, connectTo.get());
  }

  static size_t ReceiveBody(char* _data, size_t, size_t _count, void* _response) {
    std::string& body = static_cast<HttpResponse*>(_response)->body;
    if (body.size() + _count > MAX_BODY_BYTES) return 0;
    body.append(_data, _count);
    return _count;
  }

  static size_t ReceiveHeader(char* _data, size_t, size_t _count, void* _response) {
    HttpHeaders& received = static_cast<HttpResponse*>(_response)->headers;
    const std::string_view line(_data, _count);
    if (line.starts_with("HTTP/")) {
      received.clear();  // Those so far belonged to a redirect.
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
      received.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return _count;
  }

  template <class Value>
  void Set(CURLoption _option, Value _value) {
    curl_easy_setopt(easy.get(), _option, _value);
  }

  void AddHeader(const std::string& _line) { headers.reset(curl_slist_append(headers.release(), _line.c_str())); }

  void AddForm(const std::vector<HttpFormPart>& _parts) {
    form.reset(curl_mime_init(easy.get()));
    for (const HttpFormPart& part : _parts) {
      curl_mimepart* field = curl_mime_addpart(form.get());
      curl_mime_name(field, part.name.c_str());
      curl_mime_data(field, part.content.data(), part.content.size());
      if (!part.fileName.empty()) curl_mime_filename(field, part.fileName.c_str());
      if (!part.contentType.empty()) curl_mime_type(field, part.contentType.c_str());
    }
    Set(CURLOPT_MIMEPOST, form.get());
  }

  std::shared_ptr<HttpExchange> exchange;
  CURLM* multi;
  std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headers;
  std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> connectTo;
  std::unique_ptr<curl_mime, FreeWith<curl_mime_free>> form;
  std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> easy{curl_easy_init()};
};

// The thread that drives all transfers.
class Client {
 public:
  static Client& Instance() {
    static Client client;
    return client;
  }

  void Add(std::shared_ptr<HttpExchange> _exchange) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(_exchange));
    Wake();
  }

  void Wake() { curl_multi_wakeup(multi.get()); }

 private:
  Client() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi.reset(curl_multi_init());
    thread = std::thread([this] { Run(); });
  }

  ~Client() {
    isClosing = true;
    Wake();
    thread.join();
  }

  void Run() {
    while (!isClosing) {
      Step();
      curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    const auto deadline = std::chrono::steady_clock::now() + EXIT_GRACE;
    for (Step(); IsPosting() && std::chrono::steady_clock::now() < deadline; Step()) {
      curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr);
    }
    for (const Transfer& transfer : transfers) Fail(transfer.Exchange(), "Request aborted");
    transfers.clear();
  }

  bool IsPosting() const {
    return std::ranges::any_of(transfers,
                               [](const Transfer& _transfer) { return IsPost(_transfer.Exchange().request); });
  }

  std::vector<std::shared_ptr<HttpExchange>> TakeWaiting() {
    const std::lock_guard lock(mutex);
    return std::exchange(waiting, {});
  }

  void Step() {
    for (std::shared_ptr<HttpExchange>& exchange : TakeWaiting())
      transfers.emplace_back(std::move(exchange), multi.get());
    transfers.remove_if([](const Transfer& _transfer) {
      if (!_transfer.Exchange().isCancelled) return false;
      Fail(_transfer.Exchange(), "Request aborted");
      return true;
    });

    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      const auto finished = std::ranges::find(transfers, message->easy_handle, &Transfer::Handle);
      finished->Complete(message->data.result);
      transfers.erase(finished);
    }
  }

  std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi;
  std::list<Transfer> transfers;
  std::mutex mutex;
  std::vector<std::shared_ptr<HttpExchange>> waiting;
  std::atomic<bool> isClosing = false;
  std::thread thread;
};

bool MachineHasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, FreeWith<freeifaddrs>> interfaces(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    if (isUp && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view _name) const {
  for (const auto& [name, value] : headers) {
    if (EqualsIgnoreCase(name, _name)) return value;
  }
  return std::nullopt;
}

bool HttpCall::IsDone() const { return exchange->task.IsDone(); }

const HttpResponse& HttpCall::Response() const {
  static const HttpResponse IN_PROGRESS;
  return IsDone() ? exchange->response : IN_PROGRESS;
}

const HttpResponse& HttpCall::Wait() const {
  exchange->task.Wait();
  return exchange->response;
}

void HttpCall::Cancel() const {
  if (IsDone()) return;
  exchange->isCancelled = true;
  Client::Instance().Wake();
  Wait();
}

HttpCall Http::Send(HttpRequest _request) {
  const auto exchange = std::make_shared<HttpExchange>();
  exchange->request = std::move(_request);
  if (const std::optional<std::string> refusal = Refusal(exchange->request)) {
    Fail(*exchange, *refusal);
  } else {
    Client::Instance().Add(exchange);
  }
  return HttpCall(exchange);
}

HttpCall Http::Post(std::string _url, std::string _body, std::string _contentType) {
  return Send(
      {.url = std::move(_url), .headers = {{"Content-Type", std::move(_contentType)}}, .body = std::move(_body)});
}

bool Http::IsReachable() {
  const Reachability known = reachability;
  return known == Reachability::AskMachine ? MachineHasNetwork() : known == Reachability::Reachable;
}

void Http::SetAlias(const std::string& _name, const std::string& _address) {
  const std::lock_guard lock(aliasesMutex);
  if (_address.empty()) {
    aliases.erase(_name);
  } else {
    aliases[_name] = _address;
  }
}

void Http::SetReachable(std::optional<bool> _isReachable) {
  reachability = !_isReachable   ? Reachability::AskMachine
                 : *_isReachable ? Reachability::Reachable
                                 : Reachability::Unreachable;
}

}  // namespace platform
