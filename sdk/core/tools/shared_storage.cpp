#include "sdk/core/tools/shared_storage.h"

#include "platform/crypto/crypto.h"
#include "platform/tasks/workers.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/core/tools/tools_bridges.h"

namespace sdk {

void SharedStorage::SetValue(const std::string& _key, const std::string& _value) {
  bridge.SetValue(aes.Encrypt(_key), aes.Encrypt(_value));
}
void SharedStorage::RemoveValue(const std::string& _key) { bridge.RemoveValue(aes.Encrypt(_key)); }

std::string SharedStorage::GetValue(const std::string& _key, const std::string& _defaultValue) {
  try {
    // A missing value comes back as the plain default, which then fails to decipher.
    return aes.Decrypt(bridge.GetValue(aes.Encrypt(_key), _defaultValue));
  } catch (const std::exception&) {
    return _defaultValue;
  }
}

void SharedStorage::SetValueAsync(const std::string& _key, const std::string& _value,
                                  engine::Callback<bool> _callback) {
  if (!host.GetObject().IsActiveInHierarchy()) return _callback(false);
  Queue(_key, Set(_key, _value, std::move(_callback)));
}

void SharedStorage::GetValueAsync(const std::string& _key, engine::Callback<const std::string&> _callback,
                                  const std::string& _defaultValue) {
  if (!host.GetObject().IsActiveInHierarchy()) return _callback(_defaultValue);
  Queue(_key, Get(_key, _defaultValue, std::move(_callback)));
}

void SharedStorage::Queue(const std::string& _key, engine::Routine _operation) {
  const auto [queue, wasIdle] = pending_operations.try_emplace(_key);
  queue->second.push_back(std::move(_operation));
  if (wasIdle) host.StartRoutine(RunQueue(_key));
}

engine::Routine SharedStorage::RunQueue(std::string _key) {
  std::deque<engine::Routine>& queue = pending_operations[_key];
  while (!queue.empty()) {
    engine::Routine operation = std::move(queue.front());
    queue.pop_front();
    co_await std::move(operation);
  }
  pending_operations.erase(_key);
}

engine::Routine SharedStorage::Set(std::string _key, std::string _value, engine::Callback<bool> _callback) {
  Text key = _key;
  Text value = _value;
  co_await Convert(key, &AES::Encrypt);
  co_await Convert(value, &AES::Encrypt);
  const bool isEnciphered = key && value;
  if (isEnciphered) {
    bridge.SetValueAsync(*key, *value);
    co_await AwaitAnswer(QuorToolsAsyncData::EVENT_SET, *key, value);
  }
  _callback(isEnciphered);
}

engine::Routine SharedStorage::Get(std::string _key, std::string _defaultValue,
                                   engine::Callback<const std::string&> _callback) {
  Text key = _key;
  Text value;
  co_await Convert(key, &AES::Encrypt);
  if (key) {
    bridge.GetValueAsync(*key, _defaultValue);
    co_await AwaitAnswer(QuorToolsAsyncData::EVENT_GET, *key, value);
    co_await Convert(value, &AES::Decrypt);
  }
  _callback(value.value_or(_defaultValue));
}

engine::Routine SharedStorage::Convert(Text& _text, std::string (AES::*_convert)(std::string_view) const) {
  // The worker has its own copy of everything, because the routine may be dropped while it runs.
  const auto result = std::make_shared<Text>();
  const platform::Task task = platform::Workers::Run([result, _convert, cipher = aes, input = *_text] {
    try {
      *result = (cipher.*_convert)(input);
    } catch (const platform::CryptoError&) {
      result->reset();
    }
  });
  co_await engine::Wait::NextFrame();
  co_await UntilDone(task);
  _text = *result;
}

engine::Routine SharedStorage::AwaitAnswer(const char* _operation, std::string _cipherKey, Text& _value) {
  const auto matches = [&](const QuorToolsAsyncData& _answer) {
    return _answer.operation == _operation && _answer.key == _cipherKey;
  };
  while (std::ranges::none_of(receivedAsyncValues, matches)) co_await engine::Wait::NextFrame();
  const auto answer = std::ranges::find_if(receivedAsyncValues, matches);
  _value = answer->value;
  receivedAsyncValues.erase(answer);
}

}  // namespace sdk
