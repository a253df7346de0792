#pragma once

#include <string>

namespace sdk {

// Opens the privacy policy in the in-app browser, one page at a time. Without a connection it shows a page packaged
// with the app.
class PrivacyPolicyController {
 public:
  static void Show();
  // The configuration's address, or else the publishing account's.
  static std::string GetPrivacyPolicyURL();
};

}  // namespace sdk
