#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

// Another program, started at once with this one's environment. It is ended with this object if it is still running.
class ChildProcess {
 public:
  // The first word is the program, looked up in PATH.
  explicit ChildProcess(std::vector<std::string> _command);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();

  void Signal(int _number) const;
  // Its exit code, or 128 plus the signal that ended it.
  int Wait();

  // What it has written so far.
  std::string GetOutput() const;
  std::string GetErrors() const;

 private:
  TemporaryFolder folder;
  pid_t id = 0;
  std::optional<int> exitCode;
};
