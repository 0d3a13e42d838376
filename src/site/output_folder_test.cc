#include "site/output_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/system_disk.h"
#include "support/child_process.h"
#include "support/files.h"
#include "support/memory_disk.h"

namespace tangocho {
namespace {

namespace fs = std::filesystem;
using tangocho_test::MemoryDisk;
using tangocho_test::ObeyFileModes;
using tangocho_test::RunInChild;
using tangocho_test::TempDir;
using tangocho_test::WriteFileBytes;

// The real disk's folders, made by path.
OutputFolder RealFolder(const fs::path& path) {
  static SystemDisk disk;
  return OutputFolder(disk, path.string());
}

// Each row opens a page in a folder: the path shown in messages and the
// one opened are the same.
TEST(OutputFolderTest, FilesAreOpenedByThePathMessagesShow) {
  struct Case {
    std::optional<std::string> folder;  // nullopt: the current folder
    const char* path;
  };
  const Case kCases[] = {
      {std::nullopt, "word-001q.html"},
      {"site", "site/word-001q.html"},
      {"site/", "site/word-001q.html"},
      {"a/b", "a/b/word-001q.html"},
      {"../up", "../up/word-001q.html"},
      {"/", "/word-001q.html"},
      {"/tmp/x", "/tmp/x/word-001q.html"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.folder.value_or("(current)"));
    MemoryDisk disk;
    OutputFolder folder =
        c.folder ? OutputFolder(disk, *c.folder) : OutputFolder(disk);
    EXPECT_EQ(folder.PathOf("word-001q.html"), c.path);
    std::unique_ptr<DiskFile> file;
    (void)folder.OpenFile("word-001q.html", OpenAccess::kReadOnly, &file);
    EXPECT_EQ(disk.TakeCalls(),
              std::vector<std::string>{"open " + std::string(c.path) + " r"});
  }
}

TEST(OutputFolderTest, EmptyPathNamesNoFolder) {
  MemoryDisk disk;
  OutputFolder folder(disk, std::string());
  EXPECT_EQ(folder.Make(), ENOENT);
  std::unique_ptr<DiskFile> file;
  EXPECT_EQ(folder.OpenFile("index.html", OpenAccess::kReadWriteCreate, &file),
            ENOENT);
  EXPECT_EQ(file, nullptr);
  EXPECT_TRUE(disk.TakeCalls().empty());
}

TEST(OutputFolderTest, CurrentFolderNeedsNoMaking) {
  MemoryDisk disk;
  EXPECT_EQ(OutputFolder(disk).Make(), 0);
  EXPECT_TRUE(disk.TakeCalls().empty());
}

bool IsFolder(const fs::path& path) { return fs::is_directory(path); }

// Each row makes `path` under a fresh folder holding a file `file` and a
// folder `old/` with a file in it; `made` must be a folder afterwards.
TEST(OutputFolderTest, MakeIsMkdirDashP) {
  struct Case {
    const char* path;
    int error;
    const char* made;  // checked when the row succeeds
  };
  const Case kCases[] = {
      {"site", 0, "site"},
      {"a/b/c", 0, "a/b/c"},
      {"a/b/c/", 0, "a/b/c"},
      {"a//b///", 0, "a/b"},
      {"old", 0, "old"},
      {"old/new/deeper", 0, "old/new/deeper"},
      {"link-to-old", 0, "old"},
      {"link-to-old/new", 0, "old/new"},
      {"file", EEXIST, nullptr},
      {"file/", EEXIST, nullptr},
      {"file/sub", ENOTDIR, nullptr},
      {"file/sub/deeper", ENOTDIR, nullptr},
      {"dangling", EEXIST, nullptr},
      {"dangling/sub", ENOTDIR, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    TempDir dir;
    WriteFileBytes(dir / "file", "x");
    fs::create_directory(dir / "old");
    WriteFileBytes(dir / "old" / "keep", "kept");
    fs::create_directory_symlink("old", dir / "link-to-old");
    fs::create_symlink("nowhere", dir / "dangling");

    EXPECT_EQ(RealFolder(dir.path() / c.path).Make(), c.error);
    if (c.made) {
      EXPECT_TRUE(IsFolder(dir / c.made));
    }
    EXPECT_EQ(tangocho_test::ReadFileBytes(dir / "old" / "keep"), "kept");
    EXPECT_EQ(tangocho_test::ReadFileBytes(dir / "file"), "x");
  }
}

TEST(OutputFolderTest, MakeRelativeToTheCurrentFolder) {
  TempDir dir;
  fs::path before = fs::current_path();
  fs::current_path(dir.path());
  int error = RealFolder("x/y").Make();
  fs::current_path(before);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(IsFolder(dir / "x" / "y"));
}

// Run in a child that obeys file modes even as root.
TEST(OutputFolderTest, MakeGivesTheSystemsReason) {
  TempDir dir;
  fs::create_directory(dir / "locked");
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  std::optional<std::string> errors = RunInChild([&] {
    if (!ObeyFileModes()) return std::string("unprepared");
    return std::to_string(RealFolder(dir / "locked" / "a" / "b").Make()) +
           " " + std::to_string(RealFolder(dir / "locked").Make());
  });
  if (errors == "unprepared") GTEST_SKIP() << "cannot make root obey modes";
  // An existing folder inside is fine all the same.
  EXPECT_EQ(errors, std::to_string(EACCES) + " 0");
}

}  // namespace
}  // namespace tangocho
