#pragma once

#include "engine/core/event.h"
#include "sdk/core/runtime/plugin.h"

namespace sdk {

// What a package of consent popups offers to ConsentPackage. This build ships none.
class IConsentPackageImplementation {
 public:
  virtual ~IConsentPackageImplementation() = default;
  virtual bool CanShowSettingsPopup() const = 0;
  virtual void ShowConsentPopup() = 0;
  virtual void ShowSettingsPopup() = 0;

  engine::Event<bool> OnCanShowSettingsValueChanged;
};

// The front of an optional package of consent popups. Without an implementation it shows nothing, and subscriptions
// are dropped.
class ConsentPackage {
 public:
  static void SetConsentPackageImplementation(std::shared_ptr<IConsentPackageImplementation> _implementation) {
    Package::Install(std::move(_implementation));
  }

  static bool CanShowSettingsPopup() { return Package::Get() && Package::Get()->CanShowSettingsPopup(); }
  static engine::Event<bool>& OnCanShowSettingsValueChanged() {
    static engine::Event<bool> neverRaised;
    return Package::Get() ? Package::Get()->OnCanShowSettingsValueChanged : neverRaised;
  }
  static void ShowConsentPopup() {
    if (Package::Get()) Package::Get()->ShowConsentPopup();
  }
  static void ShowSettingsPopup() {
    if (Package::Get()) Package::Get()->ShowSettingsPopup();
  }

 private:
  using Package = Plugin<IConsentPackageImplementation>;
};

// Another platform's request for permission to track. This platform has no such permission, so nobody is ever called
// back.
class ATTRequest {
 public:
  using ATTRequestResponse = engine::Callback<int>;
  using ATTStatusResponse = engine::Callback<int>;

  static void Request(ATTRequestResponse _callback) { requestCallback = std::move(_callback); }
  static void GetStatus(ATTStatusResponse _callback) { statusCallback = std::move(_callback); }

 private:
  static inline ATTRequestResponse requestCallback;
  static inline ATTStatusResponse statusCallback;
};

}  // namespace sdk
