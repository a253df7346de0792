#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/type_name.h"
#include "game/framework/core/singleton.h"

namespace Prototypes {

// Lets the manager keep tests of every variant type in one list.
struct AbTestEmptyBase {
  virtual ~AbTestEmptyBase() = default;
};

// Says which A/B test and variant this installation has, from the SDK or as Config simulates, and keeps one object of
// each test class that is asked for.
class AbTestManager : public Singleton<AbTestManager> {
 public:
  static bool IsTestWorking(int _testId);
  static int GetTestVariantId();

  // Null for a class that is no test.
  template <class T>
  T* TryGetTest(bool _debugError = true) {
    if constexpr (std::is_base_of_v<AbTestEmptyBase, T>) {
      for (const auto& test : tests) {
        if (T* found = dynamic_cast<T*>(test.get())) return found;
      }
      return static_cast<T*>(tests.emplace_back(std::make_unique<T>()).get());
    } else {
      if (_debugError) Logger::LogError("A/B test not found " + FullTypeName(typeid(T)));
      return nullptr;
    }
  }

 private:
  std::vector<std::unique_ptr<AbTestEmptyBase>> tests;
  BOOST_DESCRIBE_CLASS(AbTestManager, (Singleton), (), (), ())
};

// Base of one test, which turns the SDK's variant ids into values of its own.
template <class T>
class AbTest : public AbTestEmptyBase {
 public:
  bool IsWorking() const { return IsTestEnabled() && AbTestManager::IsTestWorking(GetTestId()); }

  T GetTestVariant() const {
    if (!IsWorking()) return GetDefaultVariant();
    const int id = AbTestManager::GetTestVariantId();
    const std::map<int, T> variants = GetTestVariantsIds();
    if (variants.contains(id)) return variants.at(id);
    Logger::LogError(fmt::format("AbTest variant not found, required variant id: {}", id));
    return GetDefaultVariant();
  }

 protected:
  virtual T GetDefaultVariant() const = 0;
  virtual bool IsTestEnabled() const = 0;
  virtual int GetTestId() const = 0;
  virtual std::map<int, T> GetTestVariantsIds() const = 0;
};

namespace Duvodoved::Gameplay {

// Authored data for each variant of one test.
template <class TAbTest, class TVariants, class TDataToReturn>
struct AbTestSettings {
  struct Settings {
    TVariants Variant{};
    std::vector<TDataToReturn> Data;
    BOOST_DESCRIBE_CLASS(Settings, (), (Variant, Data), (), ())
  };

  // The running variant's data, or else the first entry's.
  std::vector<TDataToReturn> GetSettings() const {
    if (settings.empty()) return {};
    const TAbTest* test = AbTestManager::Instance() ? AbTestManager::Instance()->TryGetTest<TAbTest>() : nullptr;
    const auto match = test ? std::ranges::find(settings, test->GetTestVariant(), &Settings::Variant) : settings.end();
    return (match == settings.end() ? settings.front() : *match).Data;
  }

  std::vector<Settings> settings;
  BOOST_DESCRIBE_CLASS(AbTestSettings, (), (settings), (), ())
};

}  // namespace Duvodoved::Gameplay
}  // namespace Prototypes
