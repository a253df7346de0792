/*
 * Writes an admitted event as the JSON record that is posted and passes the outcome back to
 * whoever raised it. ToJson goes through the fields in a fixed order and lets RecordWriter append
 * each to one static text, where the type of the field picks the way it is written. As all events
 * share that text, two threads must not be in ToJson at once, and a caller copies the result
 * before the next event is written.
 */
#include "sdk/networks/telemetry/quor_trace_event.h"

#include <fmt/format.h>

#include "platform/json/json.h"
#include "sdk/core/tools/install_data.h"

namespace sdk {
namespace {

// The capacity to start with, not a limit.
constexpr size_t STRING_BUILDER_LENGTH = 256;

constexpr char KEY_TIMESTAMP[] = "t";
constexpr char KEY_INSTALL_TIMESTAMP[] = "it";
constexpr char KEY_USER_ID[] = "uid";
constexpr char KEY_SESSION_NUMBER[] = "sn";
constexpr char KEY_APP_ID[] = "aid";
constexpr char KEY_APP_VERSION_CODE[] = "av";
constexpr char KEY_EVENT_NAME[] = "ev";
constexpr char KEY_COUNTRY[] = "c";
constexpr char KEY_PLATFORM[] = "p";
constexpr char KEY_MAJOR_VERSION[] = "qtmaj";
constexpr char KEY_MINOR_VERSION[] = "qtmin";
constexpr char KEY_INSTALL_SOURCE_NAME[] = "istn";
constexpr char KEY_INSTALL_SOURCE_MEDIUM[] = "istm";
constexpr char KEY_INSTALL_SOURCE_SOURCE[] = "ists";
constexpr char KEY_AB_TEST_ID[] = "abid";
constexpr char KEY_AB_TEST_VARIANT_ID[] = "abv";
constexpr char KEY_EVENT_PARAMETERS[] = "ep";
constexpr char KEY_USER_PARAMETERS[] = "up";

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
    // Quoted digits keep a 64-bit id exact even for a reader that holds numbers as doubles.
    fmt::format_to(std::back_inserter(text), "\"{}\"", _value);
  }
  template <class T>
  void Write(std::string_view _key, const std::optional<T>& _value) {
    // An absent value must leave no key behind, so the check comes before anything is appended.
    if (_value) Write(_key, *_value);
  }
  void Write(std::string_view _key, const EventParameters& _parameters) {
    if (_parameters.empty()) return;
    WriteKey(_key);
    text += '{';
    // If none of the parameters has a value, the object is written empty.
    for (const EventParameter& parameter : _parameters) Write(parameter.key, parameter.value);
    text += '}';
  }

 private:
  void WriteKey(std::string_view _key) {
    // A member is the first of its object exactly when the text ends in an opening brace, because
    // written values end in a quote or a closing brace. The text must not be empty here.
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
  installSourceName = referrer.name;
  installSourceMedium = referrer.medium;
  installSourceSource = referrer.source;
}

void QuorTraceEvent::InvokeResultAction(SendResult _result) const {
  // A refusal keeps its own reason, even if the event was trimmed.
  sendResultAction(_result == SendResult::Success && isTrimmed ? SendResult::SuccessTrimmed : _result);
}

const std::string& QuorTraceEvent::ToJson() const {
  static std::string text;
  text.reserve(STRING_BUILDER_LENGTH);
  // Drops the previous record and sets the brace that WriteKey looks for.
  text = '{';
  RecordWriter record(text);
  record.Write(KEY_TIMESTAMP, timeStamp);
  record.Write(KEY_INSTALL_TIMESTAMP, installTimeStamp);
  record.Write(KEY_USER_ID, userID);
  record.Write(KEY_SESSION_NUMBER, sessionNumber);
  record.Write(KEY_APP_ID, appID);
  record.Write(KEY_APP_VERSION_CODE, appVersionCode);
  record.Write(KEY_EVENT_NAME, eventName);
  record.Write(KEY_COUNTRY, country);
  record.Write(KEY_PLATFORM, platform);
  record.Write(KEY_MAJOR_VERSION, majorVersion);
  record.Write(KEY_MINOR_VERSION, minorVersion);
  record.Write(KEY_INSTALL_SOURCE_NAME, installSourceName);
  record.Write(KEY_INSTALL_SOURCE_MEDIUM, installSourceMedium);
  record.Write(KEY_INSTALL_SOURCE_SOURCE, installSourceSource);
  record.Write(KEY_AB_TEST_ID, abTestId);
  record.Write(KEY_AB_TEST_VARIANT_ID, abTestVariantId);
  record.Write(KEY_EVENT_PARAMETERS, eventParameters);
  record.Write(KEY_USER_PARAMETERS, userParameters);
  return text += '}';
}

}  // namespace sdk
