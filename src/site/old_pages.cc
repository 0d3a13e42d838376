#include "site/old_pages.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "pages/sheet_parts.h"
#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

// What every modern page starts with, and what tells it is the program's.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDoctype = "<!doctype html>\n<html lang=\"";
constexpr std::string_view kGeneratorTag =
    "<meta name=\"generator\" content=\"tangocho\">";
// The head of the pages written before they named their generator.
constexpr std::string_view kEarlierHead =
    "<!doctype html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, "
    "initial-scale=1\">\n"
    "<title>";
constexpr std::string_view kEarlierLinks =
    "</title>\n"
    "<link rel=\"stylesheet\" href=\"style.css\">\n"
    "<script src=\"drill.js\" defer></script>\n"
    "</head>\n";
// Enough of a page to hold its generator tag, or its title and links.
constexpr size_t kHeadBytes = 4096;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads up to kHeadBytes of the page `name`, when it is a regular file
// that is not the word list; nullopt otherwise.
std::optional<std::string> HeadOf(const OutputFolder& folder,
                                  std::string_view name,
                                  const WordListGuard& word_list) {
  std::unique_ptr<DiskFile> file;
  if (folder.OpenFile(name, OpenAccess::kReadOnly, &file) != 0) {
    return std::nullopt;
  }
  FileFacts facts;
  std::string head(kHeadBytes, '\0');
  size_t got = 0;
  const bool readable =
      file->Inspect(&facts) == 0 && facts.kind == FileKind::kRegular &&
      !word_list.Is(facts.identity) &&
      file->ReadAt(0, head.data(), head.size(), &got) == 0;
  (void)file->Close();  // only read
  if (!readable) return std::nullopt;
  head.resize(got);
  return head;
}

}  // namespace

std::optional<int32_t> ModernPageNumber(std::string_view name) {
  constexpr std::string_view kStart = "word-";
  constexpr std::string_view kEnd = ".html";
  if (!name.starts_with(kStart) || !name.ends_with(kEnd) ||
      name.size() <= kStart.size() + kEnd.size()) {
    return std::nullopt;
  }
  const std::string_view number =
      name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
  const std::string_view digits =
      number.starts_with('-') ? number.substr(1) : number;
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
    return std::nullopt;
  }
  // Only the name the program writes for that number ("%03d").
  const int32_t value = ParseEntryNumber(number);
  if (EntryNumberText(value) != number) return std::nullopt;
  return value;
}

bool IsModernPageHead(std::string_view head) {
  if (head.starts_with(kByteOrderMark)) head.remove_prefix(kByteOrderMark.size());
  if (!head.starts_with(kDoctype)) return false;
  const size_t end_of_head = head.find("</head>");
  const std::string_view before_body = head.substr(0, end_of_head);
  if (before_body.find(kGeneratorTag) != std::string_view::npos) return true;
  return head.starts_with(kEarlierHead) &&
         head.find(kEarlierLinks, kEarlierHead.size()) != std::string_view::npos;
}

OldPagesRemoved RemoveOldModernPages(const OutputFolder& folder,
                                     const NumberList& numbers,
                                     const WordListGuard& word_list,
                                     SiteReporter& reporter) {
  OldPagesRemoved outcome;
  if (word_list.unknown()) return outcome;
  NumberList kept = numbers;
  std::sort(kept.begin(), kept.end());
  // A number written twice has one page: the sheets hold each once.
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  const size_t parts = SheetPartCount(kept.size());
  // Only the names that may go are kept from the listing: the folder
  // holds a page for every entry of the list, which need no room.
  std::vector<std::string> old_names;
  auto note_if_old = [&](std::string_view name) {
    const std::optional<int32_t> number = ModernPageNumber(name);
    const std::optional<size_t> part = SheetPartOf(name);
    const bool old_page =
        number && !std::binary_search(kept.begin(), kept.end(), *number);
    const bool old_part = part && *part > parts;
    if (old_page || old_part) old_names.emplace_back(name);
  };
  if (folder.Visit(note_if_old) != 0) return outcome;
  for (const std::string& name : old_names) {
    const std::optional<std::string> head = HeadOf(folder, name, word_list);
    if (!head || !IsModernPageHead(*head)) continue;
    if (int error = folder.disk().RemoveFile(folder.PathOf(name))) {
      reporter.CannotRemove(name, error);
      outcome.any_failed = true;
    } else {
      ++outcome.removed;
    }
  }
  return outcome;
}

}  // namespace tangocho
