// Writes site files into the folder given as its argument, in the cases
// whose system calls the tests count under strace. Before each case it
// looks up a marker name, so the trace shows where each case starts:
// access("mark-CASE").
#include <unistd.h>

#include <string>

#include "platform/system_disk.h"
#include "site/site_file.h"

namespace {

void Mark(const std::string& name) { (void)access(("mark-" + name).c_str(), F_OK); }

void WritePage(const tangocho::OutputFolder& folder, const std::string& page,
               bool likely_new = false) {
  tangocho::SiteFile file(folder, "page.html", tangocho::WordListGuard(), page,
                          likely_new);
  file.Write(page);
  (void)file.Close();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  tangocho::SystemDisk disk;
  const tangocho::OutputFolder folder(disk, argv[1]);
  const std::string page(1500, 'x');
  // Warm up, so the memory allocator has its pool before the first mark.
  WritePage(folder, std::string(4000, 'w'));
  (void)unlink((std::string(argv[1]) + "/page.html").c_str());
  Mark("new");
  WritePage(folder, page);
  Mark("unchanged");
  WritePage(folder, page);
  Mark("shorter");
  WritePage(folder, page.substr(0, 1000));
  Mark("changed");
  WritePage(folder, std::string(1000, 'y'));
  // With the hint that the page is likely new, as in a fresh site.
  Mark("hinted-unchanged");
  WritePage(folder, std::string(1000, 'y'), true);
  Mark("remove");
  (void)unlink((std::string(argv[1]) + "/page.html").c_str());
  Mark("hinted-new");
  WritePage(folder, page, true);
  Mark("end");
  return 0;
}
