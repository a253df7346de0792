/*
 * Checks enum names in both directions: 2 is no Fruit, so it prints as a number, and "apple" fails
 * because case counts.
 */
#include "platform/text/enum_names.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

enum class Fruit { Apple = 1, Pear = 4 };
BOOST_DESCRIBE_ENUM(Fruit, Apple, Pear)

TEST(EnumNames, UnknownValuesPrintAsNumbersAndUnknownNamesDoNotParse) {
  EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
  EXPECT_EQ(EnumName(static_cast<Fruit>(2)), "2");
  EXPECT_EQ(ParseEnum<Fruit>("Apple"), Fruit::Apple);
  EXPECT_EQ(ParseEnum<Fruit>("apple"), std::nullopt);
}

}  // namespace
}  // namespace platform
