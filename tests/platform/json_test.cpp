/*
 * Reads and writes records described to Boost.Describe, with a base class, nested records, an
 * optional and a private field, and feeds the parser input that it must refuse.
 */
#include <gmock/gmock.h>

#include "platform/json/records.h"

namespace platform {
namespace {

enum class Rarity { Common, Rare = 2 };

struct Named {
  std::string name = "none";
};
BOOST_DESCRIBE_STRUCT(Named, (), (name))

class Item : public Named {
 public:
  Rarity rarity = Rarity::Common;
  // The trailing underscore is dropped in JSON, so the key can be a C++ keyword: "static".
  float static_ = 0.1f;
  std::vector<Named> parts;
  std::optional<bool> isNew;

 private:
  int level = 1;
  BOOST_DESCRIBE_CLASS(Item, (Named), (rarity, static_, parts, isNew), (), (level))
};

TEST(Json, RecordsKeepOrderDefaultsAndPrivateFields) {
  // The text "7" is read as a number, the unknown key is skipped, and missing fields keep their
  // defaults. Output starts with the base class, whatever the input order.
  EXPECT_EQ(ToJson(FromJson<Item>(R"({"level": "7", "extra": [{}], "parts": [{}, {"name": "b"}], "rarity": 2})")),
            R"({"name":"none","rarity":2,"static":0.1,"parts":[{"name":"none"},{"name":"b"}],"isNew":null,"level":7})");
}

TEST(Json, BadInputFails) {
  const std::string deep = "{\"extra\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // 3000000000 is above the int maximum of 2147483647, and -1e39 is beyond the range of a float.
  for (std::string text : {"", "null", "[]", "{", "{} x", R"({"level":3000000000})", R"({"static":-1e39})",
                           R"({"parts":1})", deep.c_str()}) {
    EXPECT_THROW(FromJson<Item>(text), JsonError) << text.substr(0, 40);
  }
}

TEST(Json, AnyBytesMakeAValidString) {
  // The byte FF cannot occur in UTF-8, so it comes back as the replacement character U+FFFD.
  EXPECT_EQ(Json::Parse(Json("\"\\\n\x01é\xFF").ToString()).AsString(), "\"\\\n\x01é\uFFFD");
}

}  // namespace
}  // namespace platform
