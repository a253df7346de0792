#include "sdk/networks/telemetry/quor_trace_event.h"

#include <fmt/format.h>

#include "platform/json/json.h"
#include "platform/text/optional_text.h"
#include "sdk/core/tools/install_data.h"

namespace sdk {
namespace {

constexpr size_t STRING_BUILDER_LENGTH = 256;

// Appends the members of a record to a text. Every scalar is written as a string, and what is absent is left out.
class RecordWriter {
 public:
  explicit RecordWriter(std::string& _text) : text(_text) {}

  void Write(std::string_view _key, const std::string& _value) {
    WriteKey(_key);
    WriteString(_value);
  }
  void Write(std::string_view _key, int64_t _value) {
    WriteKey(_key);
    fmt::format_to(std::back_inserter(text), "\"{}\"", _value);
  }
  template <class T>
  void Write(std::string_view _key, const std::optional<T>& _value) {
    if (_value) Write(_key, *_value);
  }
  void Write(std::string_view _key, const EventParameters& _parameters) {
    if (_parameters.empty()) return;
    WriteKey(_key);
    text += '{';
    for (const EventParameter& parameter : _parameters) Write(parameter.key, parameter.value);
    text += '}';
  }

 private:
  void WriteKey(std::string_view _key) {
    if (text.back() != '{') text += ',';
    WriteString(_key);
    text += ':';
  }
  void WriteString(std::string_view _value) {
    text += '"';
    text += platform::EscapeJson(_value);
    text += '"';
  }

  std::string& text;
};

}  // namespace

void QuorTraceEvent::SetInstallSourceData(const std::optional<InstallRefererData>& _referrer) {
  const InstallRefererData referrer = _referrer.value_or(InstallRefererData());
  installSourceName = platform::UnlessEmpty(referrer.name);
  installSourceMedium = platform::UnlessEmpty(referrer.medium);
  installSourceSource = platform::UnlessEmpty(referrer.source);
}

void QuorTraceEvent::InvokeResultAction(SendResult _result) const {
  sendResultAction(_result == SendResult::Success && isTrimmed ? SendResult::SuccessTrimmed : _result);
}

const std::string& QuorTraceEvent::ToJson() const {
  static std::string text;
  text.reserve(STRING_BUILDER_LENGTH);
  text = '{';
  RecordWriter record(text);
  record.Write("t", timeStamp);
  record.Write("it", installTimeStamp);
  record.Write("uid", userID);
  record.Write("sn", sessionNumber);
  record.Write("aid", appID);
  record.Write("av", appVersionCode);
  record.Write("ev", eventName);
  record.Write("c", country);
  record.Write("p", platform);
  record.Write("qtmaj", majorVersion);
  record.Write("qtmin", minorVersion);
  record.Write("istn", installSourceName);
  record.Write("istm", installSourceMedium);
  record.Write("ists", installSourceSource);
  record.Write("abid", abTestId);
  record.Write("abv", abTestVariantId);
  record.Write("ep", eventParameters);
  record.Write("up", userParameters);
  return text += '}';
}

}  // namespace sdk
