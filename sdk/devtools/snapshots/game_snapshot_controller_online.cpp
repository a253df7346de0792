// The controller's client for the snapshot web service.

#include <fmt/format.h>

#include <sstream>

#include "engine/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/http/http.h"
#include "platform/json/records.h"
#include "platform/text/percent_encoding.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"
#include "sdk/devtools/snapshots/service_responses.h"
#include "sdk/devtools/snapshots/snapshot_files.h"
#include "sdk/devtools/zip/zip_utils.h"

namespace sdk {
namespace {

using engine::Log;
using platform::HttpResponse;
using platform::PercentEncode;
using enum GameSnapshotController::Message::Type;

// These follow the base address of the settings.
constexpr std::string_view GET_SESSION_TOKEN_URL = "/saved_data_manager/login";
constexpr std::string_view GET_SNAPSHOTS_URL = "/saved_data_manager/get";
constexpr std::string_view CREATE_SNAPSHOT_URL = "/saved_data_manager/upload";
constexpr std::string_view DELETE_SNAPSHOTS_URL = "/saved_data_manager/delete";

constexpr char CONTENT_TYPE_ZIP[] = "application/zip";
constexpr char CONTENT_TYPE_JSON[] = "application/json";

std::string AddressOf(std::string_view _endpoint) {
  return SdkSettings::Current().console.snapshotService + std::string(_endpoint);
}

void Send(platform::HttpRequest _request, std::function<void(const HttpResponse&)> _on_done) {
  const platform::HttpCall call = platform::Http::Send(std::move(_request));
  WhenDone(call, [call, _on_done] { _on_done(call.Response()); });
}

// Nothing for an empty body. The parser's own error is not passed on, since it may quote a token.
template <class Record>
std::optional<Record> ReadRecord(const HttpResponse& _response) {
  if (_response.body.empty()) return std::nullopt;
  std::optional<Record> record = platform::TryFromJson<Record>(_response.body);
  if (!record) throw std::runtime_error("The snapshot service's answer is not the expected JSON");
  return record;
}

std::string ReadStatus(const HttpResponse& _response) {
  const std::optional<BaseResponse> record = ReadRecord<BaseResponse>(_response);
  if (!record) throw std::runtime_error("The snapshot service's answer is empty");
  return record->status;
}

}  // namespace

bool GameSnapshotController::RequireSession() {
  if (HasSessionToken()) return true;
  ReportNotAuthenticated();
  return false;
}

void GameSnapshotController::ReportNotAuthenticated() {
  static const Message not_authenticated_message{"Not authenticated", Error};
  NotAuthenticatedActionEvent.Raise(not_authenticated_message);
}

// The service wants the token bare: without a key, and not encoded.
std::string GameSnapshotController::WithSession(std::string_view _endpoint) {
  return fmt::format("{}?{}&bundle_id={}", AddressOf(_endpoint), session_token, SdkSettings::Current().bundleId);
}

void GameSnapshotController::Authenticate(const std::string& _login_username, const std::string& _login_password,
                                          LoginCallback _on_answered) {
  const auto keepToken = [_on_answered](const std::optional<LoginResponse>& _answer) {
    if (_answer) session_token = _answer->SID;
    _on_answered(_answer);
  };
  GetSessionToken(_login_username, _login_password, {engine::Owner::Process(), keepToken});
}

void GameSnapshotController::GetSessionToken(const std::string& _login_username, const std::string& _login_password,
                                             LoginCallback _on_answered) {
  const platform::HttpHeaders login{{"login-username", PercentEncode(_login_username)},
                                    {"login-password", PercentEncode(_login_password)}};
  Send({.url = AddressOf(GET_SESSION_TOKEN_URL), .headers = login}, [_on_answered](const HttpResponse& _response) {
    if (!_response.Succeeded()) {
      Log::Error(_response.error);
      FailedCommunicatingWithServerEvent.Raise();
    }
    _on_answered(ReadRecord<LoginResponse>(_response));
  });
}

void GameSnapshotController::GetOnlineSnapshots(SnapshotsCallback _on_listed) {
  if (!RequireSession()) return _on_listed({});
  Send({.url = WithSession(GET_SNAPSHOTS_URL)},
       [_on_listed](const HttpResponse& _response) { _on_listed(ReadListing(_response)); });
}

std::vector<GameSnapshot> GameSnapshotController::ReadListing(const HttpResponse& _response) {
  if (!_response.Succeeded()) {
    Log::Info(_response.error);
    FailedCommunicatingWithServerEvent.Raise();
  }
  const auto listing = ReadRecord<GetSnapshotsResponse>(_response).value_or(GetSnapshotsResponse());
  if (listing.status == ResponseCodes::STATUS_SUCCESS) return listing.GetGameSnapshots();
  if (listing.status == ResponseCodes::STATUS_FAILED) Report(Error, "Failed retrieving snapshots from server");
  if (listing.status == ResponseCodes::STATUS_UNAUTHENTICATED) ReportNotAuthenticated();
  return {};
}

void GameSnapshotController::CreateSnapshotOnline(const std::string& _name) {
  if (!RequireSession()) return;
  Report(Info, fmt::format("Creating '{}' snapshot...", _name));

  const std::string guid = platform::NewGuid();
  CreateSnapshotLocal(guid);
  const std::optional<GameSnapshot> temporary = GetLocalSnapshot(guid);
  if (!temporary) return Report(Error, "Couldn't create local temp snapshot");
  try {
    if (TryStartUpload(_name, *temporary)) return;
    Report(Error, "Failed zipping snapshot");
  } catch (const std::exception& _error) {
    ReportUploadError(_name, _error);
  }
  RemoveSnapshot(*temporary);
}

bool GameSnapshotController::TryStartUpload(const std::string& _name, const GameSnapshot& _temporary) {
  if (!IsFolderName(_name)) throw std::invalid_argument("Invalid game snapshot name provided");
  const StagingFolder staging;
  const std::string fileName = _name + ".zip";
  if (!ZipUtils::Zip(_temporary.path, staging.GetPath() / fileName)) return false;

  platform::HttpRequest request{.url = WithSession(CREATE_SNAPSHOT_URL)};
  request.form.push_back({_name, platform::ReadFile(staging.GetPath() / fileName), fileName, CONTENT_TYPE_ZIP});
  Send(std::move(request), [_name, _temporary](const HttpResponse& _response) {
    try {
      FinishUpload(_response);
    } catch (const std::exception& _error) {
      ReportUploadError(_name, _error);
    }
    RemoveSnapshot(_temporary);
  });
  return true;
}

void GameSnapshotController::FinishUpload(const HttpResponse& _response) {
  if (!_response.Succeeded()) {
    Log::Error("Failed communicating with server, error: " + _response.error);
    return FailedCommunicatingWithServerEvent.Raise();
  }
  const auto answer = ReadRecord<UploadResponse>(_response);
  if (!answer || answer->status != ResponseCodes::STATUS_SUCCESS) return Report(Error, "Failed uploading to server");
  Report(Success, "Successfully uploaded game snapshot to server.");
}

void GameSnapshotController::ReportUploadError(const std::string& _name, const std::exception& _error) {
  Log::Error(fmt::format("Failed creating online snapshot '{}'. Message: {}", _name, _error.what()));
  Report(Error, "Failed creating snapshot. Check console for details.");
}

void GameSnapshotController::LoadOnline(const GameSnapshot& _snapshot) {
  if (!RequireSession()) return;
  Report(Info, fmt::format("Loading '{}' snapshot...", _snapshot.name));
  // The address is the service's word, but the web client speaks nothing except http and https.
  Send({.url = _snapshot.path}, std::bind_front(FinishDownload, _snapshot.name));
}

void GameSnapshotController::FinishDownload(const std::string& _name, const HttpResponse& _response) {
  if (!_response.Succeeded()) return FailedCommunicatingWithServerEvent.Raise();

  const std::optional<std::string> contentType = _response.Header("Content-Type");
  if (contentType == CONTENT_TYPE_JSON) {
    const std::string status = ReadStatus(_response);
    if (status == ResponseCodes::STATUS_UNAUTHENTICATED) return ReportNotAuthenticated();
    if (status == ResponseCodes::STATUS_FAILED) return Report(Error, "Server failed to return a snapshot.");
    return Report(Error, "Unhandled response from server.");
  }
  if (contentType != CONTENT_TYPE_ZIP) return Report(Error, "Unknown content-type for received file.");
  if (_response.body.empty()) return Report(Warning, "Server returned an empty file");
  RestoreArchive(_name, _response.body);
}

void GameSnapshotController::RestoreArchive(const std::string& _name, const std::string& _archive) {
  try {
    const StagingFolder staging;
    std::istringstream stream(_archive);
    if (ZipUtils::Extract(stream, staging.GetPath())) {
      ReplaceSavedData(staging.GetPath());
      return Report(Success, fmt::format("Loaded '{}' snapshot", _name));
    }
  } catch (const std::runtime_error& _error) {
    Log::Error(_error.what());
  }
  Report(Error, fmt::format("Failed to load '{}'", _name));
}

void GameSnapshotController::RemoveSnapshotOnline(const GameSnapshot& _snapshot) {
  if (!RequireSession()) return;
  Report(Info, fmt::format("Removing {} snapshot...", _snapshot.name));
  Send({.url = WithSession(DELETE_SNAPSHOTS_URL) + "&file=" + PercentEncode(_snapshot.name)},
       std::bind_front(FinishRemoval, _snapshot));
}

void GameSnapshotController::FinishRemoval(const GameSnapshot& _snapshot, const HttpResponse& _response) {
  if (!_response.Succeeded()) {
    Log::Error(_response.error);
    return FailedCommunicatingWithServerEvent.Raise();
  }
  const std::string status = ReadStatus(_response);
  if (status == ResponseCodes::STATUS_SUCCESS) return OnSnapshotDeletedEvent.Raise(_snapshot);
  if (status == ResponseCodes::STATUS_UNAUTHENTICATED) return ReportNotAuthenticated();
  Report(Error, status == ResponseCodes::STATUS_FAILED ? "Failed deleting snapshot" : "Unhandled response from server");
}

}  // namespace sdk
