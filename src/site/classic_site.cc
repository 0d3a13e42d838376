/*
 * Recognizes a folder of classic pages by looking for the style sheet first and then for one
 * question page name among the folder's entries.
 */
#include "site/classic_site.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tangocho {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsClassicQuestionPageName(std::string_view name) {
  constexpr std::string_view kStart = "word-";
  constexpr std::string_view kEnd = "q.html";
  if (!name.starts_with(kStart) || !name.ends_with(kEnd)) return false;
  // The start and the end cannot overlap in a name, so the length never goes below zero:
  // word-007q.html leaves 007, word-q.html leaves nothing.
  std::string_view number =
      name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
  // "%03d": three digits at least, the sign inside the width.
  const bool negative = number.starts_with('-');
  if (negative) number.remove_prefix(1);
  // Of -05 two digits are left once the sign is gone, which is enough; 05 alone is one short.
  return number.size() >= (negative ? 2u : 3u) &&
         std::all_of(number.begin(), number.end(), IsDigit);
}

bool HoldsClassicSite(const OutputFolder& folder) {
  std::unique_ptr<DiskFile> style_sheet;
  if (folder.OpenFile("english.css", OpenAccess::kReadOnly, &style_sheet) !=
      0) {
    return false;
  }
  (void)style_sheet->Close();  // only looked for
  std::vector<std::string> names;
  if (folder.List(&names) != 0) return false;
  return std::any_of(names.begin(), names.end(), [](const std::string& name) {
    return IsClassicQuestionPageName(name);
  });
}

}  // namespace tangocho
