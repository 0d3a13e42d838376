// The re-run rules of a site file over a disk in memory: which calls each
// kind of old file costs, what it ends up holding, and what is reported.
// The same rules on real files (links, modes, FIFOs, limits) are tested
// in site_file_on_disk_test.cc.
#include "site/site_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/memory_disk.h"
#include "support/printers.h"

namespace tangocho {
namespace {

using tangocho_test::MemoryDisk;
using ::testing::ElementsAreArray;

// Its lines are 7, 9 and 8 bytes long, so a page handed over line by line has blocks at offsets 0,
// 7 and 16. The lengths and offsets in the expected calls below rest on this and change with it.
const std::string kPage = "<html>\nnew page\n</html>\n";  // 24 bytes

// One row of the table. The rows fill it by position, so a field added or moved here means going
// through the rows as well.
struct Case {
  const char* what;
  // Puts the old file (or none) on the disk; returns the word list's
  // guard when the case needs one.
  std::function<WordListGuard(MemoryDisk&)> prepare;
  std::vector<std::string> blocks;  // handed over in this order
  bool whole;       // the blocks are announced as one page when opening
  bool likely_new;  // the hint of a fresh site
  // What early_outcome() gives straight after the constructor, before any Write; nullopt where the
  // result is known only at Close. A read-only file with the same bytes has kUnchanged here when
  // the page is given whole, but nullopt when it comes in blocks.
  std::optional<FileOutcome> early;
  FileOutcome outcome;
  // The errno value of the disk call that failed. It is 0 on success, also where the old file
  // could not be read but was written over, and 0 where a link or the word list is left alone.
  int error;
  std::optional<std::string> bytes;  // of "p.html" at the end; nullopt: none
  // In exact order, from opening to closing. The number after write is a length and the one after
  // cut the size that remains; read_at and write_at give the offset first, so "write_at p.html 10
  // 14" writes the last 14 of 24 bytes.
  std::vector<std::string> calls;
};

// GoogleTest finds this by the type of its argument, and so shows a failing row by its title
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// The nullopt is converted to the WordListGuard that Case::prepare returns, here one that holds no
// file back.
std::optional<FileIdentity> NoFile(MemoryDisk&) { return std::nullopt; }

// Makes a prepare step that puts a regular file at "p.html" and lets `change` set its permissions
// or the errors it is to give.
std::function<std::optional<FileIdentity>(MemoryDisk&)> Old(
    const std::string& bytes,
    const std::function<void(MemoryDisk::File&)>& change = {}) {
  // Both are captured by value: the step runs inside the test, long after the temporaries in the
  // table's initializer are gone.
  return [bytes, change](MemoryDisk& disk) -> std::optional<FileIdentity> {
    MemoryDisk::File& file = disk.AddFile("p.html", bytes);
    // Rows without a change leave the function empty, and calling an empty std::function throws.
    if (change) change(file);
    return std::nullopt;
  };
}

// The page with one byte changed and its length kept, so that sizes agree and only reading can
// tell the two apart. `at` must be below 24. kPage has no '#', so the byte does differ:
// Differing(10) leaves bytes 0 to 9 equal, and the write starts at 10.
std::string Differing(size_t at) {
  std::string page = kPage;
  page[at] = '#';
  return page;
}

// Built when the program starts, in the order of definition within this file, so kPage has to stay
// above it: the rows copy it and Differing() reads it.
const Case kCases[] = {
    {"a new file is written whole",
     NoFile, {kPage}, true, false, std::nullopt, FileOutcome::kWritten, 0,
     kPage,
     {"open p.html rw", "inspect p.html", "write p.html 24", "close p.html"}},
    {"in a fresh site a new file needs no inspection",
     NoFile, {kPage}, true, true, std::nullopt, FileOutcome::kWritten, 0,
     kPage, {"open p.html new", "write p.html 24", "close p.html"}},
    {"the hint costs one open when the file is there",
     Old(kPage), {kPage}, true, true, std::nullopt, FileOutcome::kUnchanged,
     0, kPage,
     {"open p.html new", "open p.html rw", "inspect p.html",
      "read_at p.html 0 24", "close p.html"}},
    {"an empty old file is written as a new one",
     Old(""), {kPage}, true, false, std::nullopt, FileOutcome::kWritten, 0,
     kPage,
     {"open p.html rw", "inspect p.html", "write p.html 24", "close p.html"}},
    {"the same bytes are only read",
     Old(kPage), {kPage}, true, false, std::nullopt, FileOutcome::kUnchanged,
     0, kPage,
     {"open p.html rw", "inspect p.html", "read_at p.html 0 24",
      "close p.html"}},
    {"a change is written from its first byte on",
     Old(Differing(10)), {kPage}, true, false, std::nullopt,
     FileOutcome::kWritten, 0, kPage,
     {"open p.html rw", "inspect p.html", "read_at p.html 0 24",
      "write_at p.html 10 14", "close p.html"}},
    {"a page of another size is written unread, and a longer file cut",
     Old(kPage + "old tail\n"), {kPage}, true, false, std::nullopt,
     FileOutcome::kWritten, 0, kPage,
     {"open p.html rw", "inspect p.html", "write_at p.html 0 24",
      "cut p.html 24", "close p.html"}},
    {"blocks are compared one by one, and writing goes on from a change",
     Old(kPage), {"<html>\n", "NEW page\n", "</html>\n"}, false, false,
     std::nullopt, FileOutcome::kWritten, 0,
     "<html>\nNEW page\n</html>\n",
     {"open p.html rw", "inspect p.html", "read_at p.html 0 7",
      "read_at p.html 7 9", "write_at p.html 7 9", "write_at p.html 16 8",
      "close p.html"}},
    {"blocks holding the start of a longer file cut its tail",
     Old(kPage + "tail"), {"<html>\n", "new page\n", "</html>\n"}, false,
     false, std::nullopt, FileOutcome::kWritten, 0, kPage,
     {"open p.html rw", "inspect p.html", "read_at p.html 0 7",
      "read_at p.html 7 9", "read_at p.html 16 8", "cut p.html 24",
      "close p.html"}},
    {"blocks running past a shorter file are written unread",
     Old("<html>\n"), {"<html>\n", "new page\n", "</html>\n"}, false, false,
     std::nullopt, FileOutcome::kWritten, 0, kPage,
     {"open p.html rw", "inspect p.html", "read_at p.html 0 7",
      "write_at p.html 7 9", "write_at p.html 16 8", "close p.html"}},
    {"a read-only file with the same bytes is unchanged, with no message",
     Old(kPage, [](MemoryDisk::File& f) { f.writable = false; }), {kPage},
     true, false, FileOutcome::kUnchanged, FileOutcome::kUnchanged, 0, kPage,
     {"open p.html rw", "open p.html w", "open p.html r", "inspect p.html",
      "read_at p.html 0 24", "close p.html"}},
    {"a read-only file with other bytes cannot be created",
     Old(Differing(3), [](MemoryDisk::File& f) { f.writable = false; }),
     {kPage}, true, false, FileOutcome::kCannotCreate,
     FileOutcome::kCannotCreate, EACCES, Differing(3),
     {"open p.html rw", "open p.html w", "open p.html r", "inspect p.html",
      "read_at p.html 0 24", "close p.html"}},
    {"a read-only file is compared block by block when not given whole",
     Old(kPage, [](MemoryDisk::File& f) { f.writable = false; }),
     {"<html>\n", "new page\n", "</html>\n"}, false, false, std::nullopt,
     FileOutcome::kUnchanged, 0, kPage,
     {"open p.html rw", "open p.html w", "open p.html r", "inspect p.html",
      "read_at p.html 0 7", "read_at p.html 7 9", "read_at p.html 16 8",
      "close p.html"}},
    {"a write-only file is written in place and cut, unchecked",
     Old(kPage + "tail", [](MemoryDisk::File& f) { f.readable = false; }),
     {kPage}, true, false, std::nullopt, FileOutcome::kWritten, 0, kPage,
     {"open p.html rw", "open p.html w", "inspect p.html", "write p.html 24",
      "cut p.html 24", "close p.html"}},
    {"the word list is left alone",
     [](MemoryDisk& disk) -> std::optional<FileIdentity> {
       // The guard gets the identity of the very file the page would go to, so the inspection
       // after opening must stop it before a read or write.
       return disk.AddFile("p.html", "1/apple\n").identity;
     },
     {kPage}, true, false, FileOutcome::kIsWordList, FileOutcome::kIsWordList,
     0, "1/apple\n", {"open p.html rw", "inspect p.html", "close p.html"}},
    {"the word list is left alone when a link reaches it",
     [](MemoryDisk& disk) -> std::optional<FileIdentity> {
       // The list has another name here, and Link makes "p.html" lead to the same file. Comparing
       // names would miss it; only the identity found after opening tells.
       FileIdentity list = disk.AddFile("list.txt", "1/apple\n").identity;
       disk.Link("list.txt", "p.html");
       return list;
     },
     {kPage}, true, false, FileOutcome::kIsWordList, FileOutcome::kIsWordList,
     0, "1/apple\n", {"open p.html rw", "inspect p.html", "close p.html"}},
    // Where the list's identity cannot be told (a redirected standard
    // input on Windows), any file already there may be it.
    {"beside a list of unknown identity a file already there is left alone",
     [](MemoryDisk& disk) {
       // The hint of a fresh site is off in this row, yet the first call expected is the open for
       // a new file. A file made by that open cannot be the list, so only a name already taken
       // leads to the doubtful case.
       disk.AddFile("p.html", "1/apple\n");
       return WordListGuard::Unknown();
     },
     {kPage}, true, false, FileOutcome::kMayBeWordList,
     FileOutcome::kMayBeWordList, 0, "1/apple\n",
     {"open p.html new", "open p.html rw", "inspect p.html", "close p.html"}},
    {"beside a list of unknown identity a new file is made",
     [](MemoryDisk&) { return WordListGuard::Unknown(); }, {kPage}, true,
     false, std::nullopt, FileOutcome::kWritten, 0, kPage,
     {"open p.html new", "write p.html 24", "close p.html"}},
    // A link could lead out of the folder, onto any file of the user's.
    {"a symbolic link is not followed",
     [](MemoryDisk& disk) -> std::optional<FileIdentity> {
       // The open itself turns the link down, so there is nothing to inspect or close, and the
       // error stays 0.
       disk.AddSymbolicLink("p.html");
       return std::nullopt;
     },
     {kPage}, true, false, FileOutcome::kIsSymbolicLink,
     FileOutcome::kIsSymbolicLink, 0, std::nullopt, {"open p.html rw"}},
    {"a symbolic link is not followed in a fresh site either",
     [](MemoryDisk& disk) -> std::optional<FileIdentity> {
       // The open for a new file only finds the name taken; it takes the second open to tell that
       // a link is in the way.
       disk.AddSymbolicLink("p.html");
       return std::nullopt;
     },
     {kPage}, true, true, FileOutcome::kIsSymbolicLink,
     FileOutcome::kIsSymbolicLink, 0, std::nullopt,
     {"open p.html new", "open p.html rw"}},
    {"a FIFO is reopened for writing only and written as it comes",
     [](MemoryDisk& disk) -> std::optional<FileIdentity> {
       // The first inspection shows the FIFO, and the reopened file is inspected again before the
       // write, hence two inspections. The write has no offset, and nothing is read or cut.
       disk.AddSpecial("p.html", FileKind::kFifo);
       return std::nullopt;
     },
     {kPage}, true, false, std::nullopt, FileOutcome::kWritten, 0,
     std::nullopt,
     {"open p.html rw", "inspect p.html", "reopen_fifo p.html",
      "inspect p.html", "write p.html 24", "close p.html"}},
    {"a device is written as it comes",
     [](MemoryDisk& disk) -> std::optional<FileIdentity> {
       disk.AddSpecial("p.html", FileKind::kOther);
       return std::nullopt;
     },
     {kPage}, true, false, std::nullopt, FileOutcome::kWritten, 0,
     std::nullopt,
     {"open p.html rw", "inspect p.html", "write p.html 24", "close p.html"}},
    {"a folder in the way cannot be created",
     [](MemoryDisk& disk) -> std::optional<FileIdentity> {
       // Unlike a link, a folder makes the open fail with an error of its own, which has to come
       // through error() unchanged.
       disk.AddFolder("p.html");
       return std::nullopt;
     },
     {kPage}, true, false, FileOutcome::kCannotCreate,
     FileOutcome::kCannotCreate, EISDIR, std::nullopt, {"open p.html rw"}},
    {"a file the folder refuses cannot be created",
     [](MemoryDisk& disk) -> std::optional<FileIdentity> {
       disk.RefuseToMake("p.html", ENOSPC);
       return std::nullopt;
     },
     {kPage}, true, false, FileOutcome::kCannotCreate,
     FileOutcome::kCannotCreate, ENOSPC, std::nullopt, {"open p.html rw"}},
    {"a failed write is reported, and the file not cut",
     Old(kPage + "tail", [](MemoryDisk::File& f) { f.write_error = ENOSPC; }),
     {kPage}, true, false, std::nullopt, FileOutcome::kCannotWrite, ENOSPC,
     kPage + "tail",
     {"open p.html rw", "inspect p.html", "write_at p.html 0 24",
      "close p.html"}},
    {"a failed cut is a failed write",
     Old(kPage + "tail", [](MemoryDisk::File& f) { f.cut_error = EIO; }),
     {kPage}, true, false, std::nullopt, FileOutcome::kCannotWrite, EIO,
     kPage + "tail",
     {"open p.html rw", "inspect p.html", "write_at p.html 0 24",
      "cut p.html 24", "close p.html"}},
    {"a failed close is a failed write",
     Old("", [](MemoryDisk::File& f) { f.close_error = EIO; }), {kPage},
     true, false, std::nullopt, FileOutcome::kCannotWrite, EIO, kPage,
     {"open p.html rw", "inspect p.html", "write p.html 24", "close p.html"}},
    {"an old file that cannot be read back is written over",
     Old(Differing(0), [](MemoryDisk::File& f) { f.read_error = EIO; }),
     {kPage}, true, false, std::nullopt, FileOutcome::kWritten, 0, kPage,
     {"open p.html rw", "inspect p.html", "read_at p.html 0 24",
      "write_at p.html 0 24", "close p.html"}},
};

// Has no state of its own: each row gets a disk of its own inside the test body.
class SiteFileTest : public ::testing::TestWithParam<Case> {};

TEST_P(SiteFileTest, KeepsWhatIsRightAndWritesOnlyWhatChanged) {
  const Case& c = GetParam();
  MemoryDisk disk;
  const WordListGuard word_list = c.prepare(disk);
  // Made before the calls so far are dropped, so that what the preparation and the folder ask of
  // the disk is not counted against the row.
  const OutputFolder folder(disk);
  (void)disk.TakeCalls();

  std::string page;
  for (const std::string& block : c.blocks) page += block;
  std::optional<std::string_view> whole_page;
  // Only a view of `page`, which therefore must stay unchanged for as long as `file` may look at
  // it.
  if (c.whole) whole_page = page;
  SiteFile file(folder, "p.html", word_list, whole_page, c.likely_new);
  EXPECT_EQ(file.early_outcome(), c.early);
  // The blocks are written even after an early outcome. The expected calls then show that they
  // reach no disk: the rows of the word list go from inspecting straight to closing.
  for (const std::string& block : c.blocks) file.Write(block);
  EXPECT_EQ(file.Close(), c.outcome);
  EXPECT_EQ(file.error(), c.error);
  // The calls are taken only after this, so a second close of the file would show up as one call
  // too many.
  EXPECT_EQ(file.Close(), c.outcome) << "a second Close gives the same";

  // Looked up by name, so for a linked name these are the bytes of the list itself. Rows with
  // nullopt for bytes are judged by outcome, error and calls alone.
  MemoryDisk::File* on_disk = disk.Find("p.html");
  if (c.bytes) {
    ASSERT_NE(on_disk, nullptr);
    EXPECT_EQ(on_disk->bytes, *c.bytes);
  }
  EXPECT_THAT(disk.TakeCalls(), ElementsAreArray(c.calls));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SiteFileTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case>& row) {
      std::string name;
      // GoogleTest takes only letters, digits and underscores in these names and wants them
      // unique. "a new file is written whole" becomes "anewfileiswrittenwhole", so two titles must
      // differ in more than spaces and punctuation.
      for (const char* p = row.param.what; *p; ++p) {
        // The cast matters because std::isalnum is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      }
      return name;
    });

TEST(SiteFileTest, WritesAfterCloseAreDroppedAndTheDestructorCloses) {
  MemoryDisk disk;
  const OutputFolder folder(disk);
  {
    // Left without a Close, so its bytes are looked at only after the scope has ended and the
    // destructor has run.
    SiteFile file(folder, "p.html", WordListGuard());
    file.Write("abc");
  }
  EXPECT_EQ(disk.Find("p.html")->bytes, "abc");
  SiteFile file(folder, "q.html", WordListGuard());
  file.Write("abc");
  EXPECT_EQ(file.Close(), FileOutcome::kWritten);
  // Must change neither the outcome kept from the first Close nor the bytes, which stay "abc" and
  // not "abcmore".
  file.Write("more");
  EXPECT_EQ(file.Close(), FileOutcome::kWritten);
  EXPECT_EQ(disk.Find("q.html")->bytes, "abc");
}

}  // namespace
}  // namespace tangocho
