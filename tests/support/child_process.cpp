/*
 * Spawns a program with its standard output and errors sent to two files in a temporary folder,
 * which can be read while it runs. An empty exitCode means that the child has not been reaped yet;
 * Signal and Wait both depend on that.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "platform/files/files.h"

ChildProcess::ChildProcess(std::vector<std::string> _command) {
  std::vector<char*> words;
  // The pointers lead into _command's own strings, so those must stay unchanged until the spawn
  // returns.
  for (std::string& word : _command) words.push_back(word.data());
  words.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "errors").c_str(), O_WRONLY | O_CREAT, 0600);
  const int error = posix_spawnp(&id, words[0], &files, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // Throwing here means that the destructor does not run, so it cannot signal the id 0, which
  // stands for the whole process group.
  if (error != 0) throw std::system_error(error, std::system_category(), _command[0]);
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  Wait();
}

void ChildProcess::Signal(int _number) const {
  // Once a child is reaped, the system may give its id to another process.
  if (!exitCode) kill(id, _number);
}

int ChildProcess::Wait() {
  if (!exitCode) {
    int status = 0;
    waitpid(id, &status, 0);
    // A child ended by SIGTERM, number 15, gives 128 + 15 = 143.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *exitCode;
}

std::string ChildProcess::GetOutput() const { return platform::TryReadFile(folder / "output").value_or(""); }

std::string ChildProcess::GetErrors() const { return platform::TryReadFile(folder / "errors").value_or(""); }
