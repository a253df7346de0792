#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "platform/json/records.h"
#include "platform/tasks/task.h"

namespace sdk {

enum class FileTaskCode { NotCompleted, Success, FileNotFound, Error };

using OnFileReadCallback = engine::Callback<FileTaskCode, const std::string&>;
using OnFileSavedCallback = engine::Callback<FileTaskCode>;

// Reads and writes whole files on workers, and calls back on a later frame. Operations on one path run, and call back,
// in the order of asking. An empty path is answered at once with FileNotFound. The first scene holds this component;
// without it the files are still written, but nobody is called back.
class FileWrapper : public engine::Component {
 public:
  static void ReadFileAsync(const std::string& _path, OnFileReadCallback _callback);
  // A write that fails leaves the old file as it was.
  static void WriteFileAsync(const std::string& _path, std::string _contents, OnFileSavedCallback _callback = {});
  static void AppendFileAsync(const std::string& _path, std::string _contents, OnFileSavedCallback _callback = {});

  template <class T>
  static void Serialize(const std::string& _path, T _value, OnFileSavedCallback _callback) {
    WriteText(
        _path, [value = std::move(_value)] { return platform::ToJson(value); }, std::move(_callback));
  }

  // Calls back with nothing when the file is missing or does not parse.
  template <class T>
  static void Deserialize(const std::string& _path, engine::Callback<const std::optional<T>&> _callback) {
    const auto value = std::make_shared<std::optional<T>>();
    ReadText(_path, [value](const std::string& _text) { *value = platform::TryFromJson<T>(_text); },
             {_callback.GetOwner(), [value, _callback] { _callback(*value); }});
  }

 private:
  struct FileData {
    std::string path;
    platform::Task task;
    // The worker's until the task is done.
    std::shared_ptr<FileTaskCode> code;
    OnFileSavedCallback callback;
  };

  void OnCreate() override;
  void OnUpdate() override;

  // In these three, the middle argument runs on the worker.
  static void ReadText(const std::string& _path, std::function<void(const std::string&)> _consume,
                       OnFileSavedCallback _callback);
  static void WriteText(const std::string& _path, std::function<std::string()> _produce, OnFileSavedCallback _callback);
  static void Queue(const std::string& _path, std::function<FileTaskCode()> _work, OnFileSavedCallback _callback);

  static inline engine::Ref<FileWrapper> instance;
  std::vector<FileData> pending_operations;
  BOOST_DESCRIBE_CLASS(FileWrapper, (engine::Component), (), (), ())
};

}  // namespace sdk
