/*
 * Runs the SDK's text and number helpers over tables of inputs and expected results, then loads a
 * packed asset through the content system. Inputs that cannot be read are in the tables too, and
 * they must give a fallback such as -1, "en" or the caller's own default.
 */
#include "sdk/core/system/system_utils.h"

#include "engine/content/content_files.h"
#include "platform/files/files.h"
#include "sdk/core/system/asset_bundles_wrapper.h"
#include "sdk/core/system/math_utils.h"
#include "tests/support/engine_test.h"

namespace sdk {
namespace {

using platform::DateTime;
using SdkUtilities = EngineTest;

TEST_F(SdkUtilities, NameTheAppItsVersionAndTheLanguage) {
  EXPECT_EQ(SystemUtils::GetBundleID("air.a.air.b"), "a.air.b");
  // Each part weighs a thousand times the one after it: 1.2.3 gives 1 * 1000000 + 2 * 1000 + 3 =
  // 1002003. A missing part is not padded, so 2.10 gives 2 * 1000 + 10 = 2010. An empty part or a
  // fourth one gives -1.
  for (const auto& [text, code] : {std::pair("1.2.3", 1002003), {"2.10", 2010}, {"1..2", -1}, {"3.0.0.0", -1}}) {
    EXPECT_EQ(SystemUtils::ConvertVersionStringToCode(text), code) << text;
  }
  EXPECT_EQ(SystemUtils::ConvertVersionCodeToString(1002003), "1_2_3");
  for (const auto& [locale, code] : {std::pair("pt_BR.UTF-8", "pt"), {"zh_TW", "en"}, {"C", "en"}, {"x&y=z", "en"}}) {
    // LC_ALL outranks the other locale variables, so the machine's own settings cannot change the
    // result.
    setenv("LC_ALL", locale, 1);
    EXPECT_EQ(SystemUtils::GetSystemLanguageISOCode(), code) << locale;
  }
}

TEST_F(SdkUtilities, ReadNumbersAndDatesFromAnyLocale) {
  // A lone comma is a decimal point, and with two kinds of separator the last one is. Parentheses
  // negate, so (2e1) is -20. The 7 is the fallback.
  for (const auto& [text, number] :
       {std::pair("1,5", 1.5), {"1,234.5", 1234.5}, {"1.234,5", 1234.5}, {" (2e1) ", -20}, {"1,2,3", 7}, {"", 7}}) {
    EXPECT_EQ(MathUtils::ParseDouble(text, 7), number) << text;
  }
  EXPECT_EQ(MathUtils::ParseFloat("NaN", 7), 7);

  // The expected dates belong to this fixed day: 8 June, six days ahead, is accepted, while 9
  // August gives the fallback. 8/3/2025 is read as 8 March.
  platform::Clock::SetUtcNow(DateTime(2025, 6, 2));
  const DateTime none(2000, 1, 1);
  for (const auto& [text, date] : {std::pair("2025-06-08", DateTime(2025, 6, 8)),
                                   {"8/3/2025 10:00:00", DateTime(2025, 3, 8, 10)},
                                   {"31.1.2025", DateTime(2025, 1, 31)},
                                   {"2025-08-20", none},
                                   {"2025-08-09", none},
                                   {"soon", none}}) {
    EXPECT_EQ(SystemUtils::DateTimeParse(text, none), date) << text;
  }
}

TEST_F(SdkUtilities, LoadPackedAssetsAsBytes) {
  const TemporaryFolder content;
  platform::WriteFile(content / "AssetBundles/CustomPlatform/pack", "bytes");
  engine::ContentFiles::AddFolder(content.Path());
  // Starts empty, so a callback that never ran differs from one that delivered no bytes.
  std::optional<std::string> loaded;
  AssetBundlesWrapper::LoadAssetBundle("pack", {this, [&](const auto& _package) { loaded = _package; }});
  Step();
  EXPECT_EQ(loaded, "bytes");
  EXPECT_EQ(AssetBundlesWrapper::LoadAssetBundleSync("missing"), std::nullopt);
}

}  // namespace
}  // namespace sdk
