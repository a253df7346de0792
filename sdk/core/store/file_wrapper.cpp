/*
 * Runs file reads, writes and appends as background tasks and reports their results from OnUpdate.
 * The public calls all end in Queue, which hands the work to the workers under its path and
 * records it as pending. OnUpdate then looks at the pending operations and calls back for the
 * finished ones. Without an instance the work is still queued, but its result is not reported.
 */
#include "sdk/core/store/file_wrapper.h"

#include <set>

#include "platform/files/files.h"
#include "platform/tasks/workers.h"

namespace sdk {

void FileWrapper::OnCreate() {
  if (instance) return GetObject().DestroyNow();
  instance = this;
  GetObject().KeepAcrossScenes();
}

void FileWrapper::OnUpdate() {
  // A task may finish in the middle of this walk, and must still not be reported ahead of an earlier one on its path.
  std::set<std::string> busyPaths;
  std::vector<FileData> finished;
  // The list is emptied before the walk, and operations that are not due go back in their old
  // order.
  for (FileData& operation : std::exchange(pending_operations, {})) {
    // Say A and B share a path, and both finish just after A was found unfinished. B is held back
    // because the path is busy, and the next frame reports A, then B.
    const bool isDue = !busyPaths.contains(operation.path) && operation.task.IsDone();
    if (!isDue) busyPaths.insert(operation.path);
    (isDue ? finished : pending_operations).push_back(std::move(operation));
  }
  // The callbacks run after the walk, so one that queues more work can add to pending_operations
  // without disturbing the loop.
  for (const FileData& operation : finished) operation.callback(*operation.code);
}

void FileWrapper::ReadFileAsync(const std::string& _path, OnFileReadCallback _callback) {
  // The task fills this text and the callback reads it once the task is done. If the file is
  // missing or cannot be read, the callback gets an empty text with the code.
  const auto contents = std::make_shared<std::string>();
  ReadText(_path, [contents](const std::string& _text) { *contents = _text; },
           {_callback.GetOwner(), [contents, _callback](FileTaskCode _code) { _callback(_code, *contents); }});
}

void FileWrapper::WriteFileAsync(const std::string& _path, std::string _contents, OnFileSavedCallback _callback) {
  WriteText(
      _path, [contents = std::move(_contents)] { return contents; }, std::move(_callback));
}

void FileWrapper::AppendFileAsync(const std::string& _path, std::string _contents, OnFileSavedCallback _callback) {
  const auto append = [_path, contents = std::move(_contents)] {
    platform::AppendFile(_path, contents);
    return FileTaskCode::Success;
  };
  Queue(_path, append, std::move(_callback));
}

void FileWrapper::ReadText(const std::string& _path, std::function<void(const std::string&)> _consume,
                           OnFileSavedCallback _callback) {
  const auto read = [_path, _consume] {
    if (!platform::FileExists(_path)) return FileTaskCode::FileNotFound;
    _consume(platform::ReadFile(_path));
    return FileTaskCode::Success;
  };
  Queue(_path, read, std::move(_callback));
}

void FileWrapper::WriteText(const std::string& _path, std::function<std::string()> _produce,
                            OnFileSavedCallback _callback) {
  // _produce runs inside the task, not in this call, so whatever it captures must stay valid until
  // then. The same holds for _consume in ReadText.
  const auto write = [_path, _produce] {
    platform::WriteFileAtomically(_path, _produce());
    return FileTaskCode::Success;
  };
  Queue(_path, write, std::move(_callback));
}

void FileWrapper::Queue(const std::string& _path, std::function<FileTaskCode()> _work, OnFileSavedCallback _callback) {
  // An empty path is answered inside the call, not in a later frame, and nothing is queued.
  if (_path.empty()) return _callback(FileTaskCode::FileNotFound);
  // Shared by the task, which writes it, and the pending entry, which is read only after IsDone. A
  // standard exception from the work becomes Error here.
  const auto code = std::make_shared<FileTaskCode>(FileTaskCode::NotCompleted);
  const platform::Task task = platform::Workers::RunInOrder(_path, [code, work = std::move(_work)] {
    try {
      *code = work();
    } catch (const std::exception&) {
      *code = FileTaskCode::Error;
    }
  });
  if (instance && _callback) instance->pending_operations.push_back({_path, task, code, std::move(_callback)});
}

}  // namespace sdk
