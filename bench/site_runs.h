#ifndef TANGOCHO_BENCH_SITE_RUNS_H_
#define TANGOCHO_BENCH_SITE_RUNS_H_

// The timed cases of the benchmark: a whole run of the site builder into
// a fresh folder or over an earlier site, and the floor of writing the
// same files bare. Each returns the seconds of the writing alone: making
// a folder, removing it and syncing the disk are left out of the time.
// A run that does not end as its case says (a file that failed, a page
// that was or was not left unchanged) throws std::runtime_error, so a
// figure always stands for the case it is named after.

#include <cstddef>
#include <string>
#include <vector>

#include "pages/page_options.h"
#include "support/files.h"

namespace tangocho_bench {

// The lists the benchmark times, each numbered 1 to N with CR LF.
enum class ListKind {
  // The example list's entries (English words, Japanese answers) in its
  // Shift_JIS slash format.
  kExample,
  // Those entries turned round (Japanese words, English answers), in the
  // same format.
  kJapanese,
  // The Japanese entries as a UTF-8 CSV, "n,word,answer,label".
  kJapaneseCsv,
};

struct OutputBytes {
  std::string name;
  std::string bytes;
};

// Everything the benchmarks of one list length share, made once.
struct SiteFixture {
  tangocho_test::TempDir dir;
  size_t lines = 0;
  tangocho::PageSetKind pages = tangocho::PageSetKind::kClassic;
  ListKind list_kind = ListKind::kExample;
  std::string list;  // the list of `lines` lines, numbered 1 to `lines`
  std::string list_path;
  // The same list with every answer changed in bytes and length (the
  // classic pages' fixtures only).
  std::string changed_list_path;
  // The files a run over `list` leaves, in the order it writes them.
  std::vector<OutputBytes> files;
};

// The fixture of lists of `lines` lines of `list_kind` and the site of
// `pages`, made on the first call. For the classic pages it checks that
// the changed list changes every answer page, half of them to longer and
// half to shorter pages, and nothing else.
const SiteFixture& FixtureFor(
    size_t lines, tangocho::PageSetKind pages = tangocho::PageSetKind::kClassic,
    ListKind list_kind = ListKind::kExample);

// A whole run over the fixture's list into a fresh folder.
double TimeSite(const SiteFixture& fixture);

// The fixture's files written bare into a fresh folder: each opened by
// its full path with open(O_WRONLY | O_CREAT | O_TRUNC), written with one
// write and closed, as the least any program can do to leave them behind.
double TimeFloor(const SiteFixture& fixture);

// A folder holding the site of the fixture's list, written by a run when
// the object is made, for timing runs over an earlier site. The disk is
// synced before each timed run: a user's earlier run is on disk by the
// time they run again.
class EarlierSite {
 public:
  explicit EarlierSite(const SiteFixture& fixture);

  // A run of the list whose site is on disk: every file is left unchanged.
  double TimeRerun();
  // A run of the other list (the changed one, then the first one again):
  // every answer page changes, longer or shorter, the other files not.
  double TimeChangedRerun();

 private:
  const SiteFixture& fixture_;
  tangocho_test::TempDir dir_;
  bool changed_on_disk_ = false;  // the site is that of the changed list
};

}  // namespace tangocho_bench

#endif  // TANGOCHO_BENCH_SITE_RUNS_H_
