#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "sdk/core/tools/aes.h"
#include "sdk/core/tools/tools_events.h"

namespace sdk {

class IQuorToolsNativeBridge;

// The values that the maker's apps share on the device. The plug-in sees keys and values only enciphered. The
// asynchronous operations encipher on workers; those on one key run one after the other, and wait for the plug-in
// without a limit.
class SharedStorage {
 public:
  // The asynchronous operations are routines of `_host`.
  SharedStorage(engine::Component& _host, IQuorToolsNativeBridge& _bridge, AES::Secrets _secrets)
      : host(_host), bridge(_bridge), aes(std::move(_secrets)) {}

  void SetValue(const std::string& _key, const std::string& _value);
  std::string GetValue(const std::string& _key, const std::string& _defaultValue);
  void RemoveValue(const std::string& _key);
  void SetValueAsync(const std::string& _key, const std::string& _value, engine::Callback<bool> _callback);
  void GetValueAsync(const std::string& _key, engine::Callback<const std::string&> _callback,
                     const std::string& _defaultValue);

  void Receive(QuorToolsAsyncData _answer) { receivedAsyncValues.push_back(std::move(_answer)); }

 private:
  using Text = std::optional<std::string>;

  void Queue(const std::string& _key, engine::Routine _operation);
  engine::Routine RunQueue(std::string _key);
  engine::Routine Set(std::string _key, std::string _value, engine::Callback<bool> _callback);
  engine::Routine Get(std::string _key, std::string _defaultValue, engine::Callback<const std::string&> _callback);
  // Replaces the text with its enciphered or deciphered form, or with nothing when that fails.
  engine::Routine Convert(Text& _text, std::string (AES::*_convert)(std::string_view) const);
  engine::Routine AwaitAnswer(const char* _operation, std::string _cipherKey, Text& _value);

  engine::Component& host;
  IQuorToolsNativeBridge& bridge;
  const AES aes;
  // By plain key, the operations that wait behind a running one.
  std::map<std::string, std::deque<engine::Routine>> pending_operations;
  std::vector<QuorToolsAsyncData> receivedAsyncValues;
};

}  // namespace sdk
