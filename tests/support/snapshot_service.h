#pragma once

#include <map>
#include <mutex>
#include <string>

#include "standins/hosts/loopback_server.h"

// The snapshot web service on loopback, with one account. It keeps what is uploaded in memory.
class SnapshotService {
 public:
  static constexpr char USERNAME[] = "fox@fernwick";
  static constexpr char PASSWORD[] = "brámble & 7";
  static constexpr char TOKEN[] = "sid=k3y,0f-th3-d4y";

  SnapshotService();

  void Store(const std::string& _name, std::string _archive);

 private:
  using Operation = standins::HostAnswer (SnapshotService::*)(const standins::HostRequest&);

  void RouteBehindLogin(const std::string& _name, Operation _operation);
  standins::HostAnswer List(const standins::HostRequest& _request);
  standins::HostAnswer Upload(const standins::HostRequest& _request);
  standins::HostAnswer Download(const standins::HostRequest& _request);
  standins::HostAnswer Delete(const standins::HostRequest& _request);

  std::mutex mutex;
  std::map<std::string, std::string> archives;

 public:
  // Last, so that its threads end before the archives do.
  standins::LoopbackServer server;
};
