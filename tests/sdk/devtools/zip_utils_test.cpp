/*
 * Checks that zipping and extracting a folder are inverse to each other, and that extraction
 * refuses collisions, damage and paths leading out of its destination. Round trips run on real
 * files in a temporary folder, while hand-made archives are extracted from memory through the
 * fixture's Extract. Failures come back as false and as log lines, and the tests count both.
 */
#include "sdk/devtools/zip/zip_utils.h"

#include <sstream>

#include "platform/files/files.h"
#include "platform/files/folder_walk.h"
#include "platform/text/strings.h"
#include "tests/support/engine_test.h"
#include "tests/support/folder_contents.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

struct ZipUtilsTest : EngineTest {
  bool Extract(const std::string& _archive) {
    std::istringstream stream(_archive);
    return ZipUtils::Extract(stream, place / "out");
  }

  TemporaryFolder place;
};

TEST_F(ZipUtilsTest, AFolderComesBackWithItsEmptyFoldersAndTimes) {
  // The zeros compress well, which the size limit of 2000 bytes below relies on. The other file
  // tests a nested path, a non-ASCII name and empty content.
  const FolderContents files{{"save.bin", std::string(50'000, '\0')}, {"a/b/ñ", ""}};
  WriteFolder(place / "in", files);
  fs::create_directory(place / "in/hollow");
  // The link is not among the expected files, so it must not come back as one.
  fs::create_symlink("save.bin", place / "in/link");
  // The seconds are even because zip's classic time field counts in steps of two, and an odd value
  // could not return exactly.
  platform::TrySetLastWriteTime(place / "in/save.bin", platform::DateTime(2021, 3, 4, 5, 6, 8));

  ASSERT_TRUE(ZipUtils::Zip(place / "in", place / "a.zip"));
  EXPECT_LT(fs::file_size(place / "a.zip"), 2000u);
  ASSERT_TRUE(ZipUtils::Extract(place / "a.zip", place / "out"));
  EXPECT_EQ(ReadFolder(place / "out"), files);
  EXPECT_TRUE(fs::is_directory(place / "out/hollow"));
  EXPECT_EQ(fs::last_write_time(place / "out/save.bin"), fs::last_write_time(place / "in/save.bin"));

  // The last argument keeps the folder's own name in the entries, hence "based/in" below.
  ASSERT_TRUE(ZipUtils::Zip(place / "in", place / "b.zip", platform::CompressionLevel::Fastest, true));
  ASSERT_TRUE(ZipUtils::Extract(place / "b.zip", place / "based"));
  EXPECT_EQ(ReadFolder(place / "based/in"), files);

  ASSERT_TRUE(ZipUtils::Zip(place / "in/hollow", place / "empty.zip"));
  // The destination is already filled, but an archive without files collides with nothing.
  EXPECT_TRUE(ZipUtils::Extract(place / "empty.zip", place / "out"));
}

TEST_F(ZipUtilsTest, OverwritesOnlyWhenAsked) {
  WriteFolder(place / "out", {{"note", "old"}});
  const std::string archive = MakeArchive({{"note", "new"}});
  EXPECT_FALSE(Extract(archive));
  // The target file exists, so zipping must fail and leave it as it was.
  EXPECT_FALSE(ZipUtils::Zip(place / "out", place / "out/note"));
  EXPECT_EQ(platform::ReadFile(place / "out/note"), "old");
  ZipUtils::ExtractToDirectory(platform::ZipArchive(archive), place / "out", true);
  EXPECT_EQ(platform::ReadFile(place / "out/note"), "new");
}

TEST_F(ZipUtilsTest, RefusesDamageAndEntriesThatLeaveTheFolder) {
  const std::string sound = MakeArchive({{"note", "precious"}});
  // In the last three, paths lead outside the destination. "a/../../out2/escaped" resolves to a
  // sibling whose path begins with the same text as "out", so comparing plain prefixes would let
  // it through. The absolute path stays within the temporary folder, where the next check would
  // find the file.
  const std::string archives[] = {"",
                                  sound.substr(0, sound.size() / 2),
                                  platform::ReplaceAll(sound, "precious", "spurious"),
                                  MakeArchive({{"../escaped", "x"}}),
                                  MakeArchive({{"a/../../out2/escaped", "x"}}),
                                  MakeArchive({{place / "escaped", "x"}})};
  for (const std::string& archive : archives) EXPECT_FALSE(Extract(archive));
  EXPECT_THAT(ReadFolder(place.Path()), testing::IsEmpty());
  EXPECT_EQ(CountLogged("ZipUtils::Extract, Failed unzipping archive with message: "), std::ssize(archives));
  EXPECT_EQ(CountLogged("outside the destination"), 3);

  EXPECT_FALSE(ZipUtils::Extract(place / "missing.zip", place / "out"));
  // Of all failures so far, only the absent archive is logged with a stack.
  EXPECT_EQ(CountLogged(", Stack: "), 1);
  EXPECT_FALSE(ZipUtils::Zip(place / "missing", place / "a.zip"));
  EXPECT_EQ(CountLogged("ZipUtils::Zip, Failed zipping folder with message: "), 1);
}

}  // namespace
}  // namespace sdk
