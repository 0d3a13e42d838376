#include "check/list_checker.h"

#include <algorithm>
#include <optional>
#include <string>

#include "check/list_end_checks.h"

namespace tangocho {

namespace {

// How much of the list's start is looked at for the look of UTF-16.
constexpr size_t kRawBytesLookedAt = size_t{64} * 1024;

}  // namespace

void ListChecker::OnRawBytes(std::string_view raw) {
  for (char c : raw) {
    if (raw_seen_ == kRawBytesLookedAt) return;
    if (c == '\0') ++nuls_[raw_seen_ % 2];
    ++raw_seen_;
  }
}

bool ListChecker::LooksLikeUtf16() const {
  if (encoding_ != ListEncoding::kShiftJis || raw_seen_ < 4) return false;
  // Text in UTF-16 has a NUL beside nearly every ASCII character, and word
  // lists are full of digits and separators; in the other places a NUL
  // stands only beside a character from U+0100 to U+01FF and the like.
  const size_t half = raw_seen_ / 2;
  const size_t most = std::max(nuls_[0], nuls_[1]);
  const size_t fewest = std::min(nuls_[0], nuls_[1]);
  return most * 4 >= half && fewest * 8 <= most;
}

ListWarnings ListChecker::Finish(const ListEnd& end) {
  entries_.Finish();
  if (LooksLikeUtf16()) {
    // Every other warning would follow from reading it the wrong way.
    const char* name = nuls_[1] >= nuls_[0] ? "utf-16le" : "utf-16be";
    WarningCollector only;
    only.Add(WarningKind::kLooksLikeUtf16, 1,
             std::string("the list looks like UTF-16 without a byte order "
                         "mark (a NUL byte in every other place) but was "
                         "read as Shift_JIS; name its encoding with "
                         "--encoding=") +
                 name);
    return only.Take();
  }
  const std::optional<EntryReader::CtrlZ> ctrl_z = end.reader.ctrl_z();
  for (uint32_t line : end.reader.malformed_lines()) {
    if (ctrl_z && line > ctrl_z->line) break;
    warnings_.Add(WarningKind::kMalformedUnicode, line,
                  "malformed " + std::string(EncodingName(encoding_)) +
                      ", shown as U+FFFD");
  }
  if (ctrl_z && end.bytes_after_ctrl_z) {
    warnings_.Add(WarningKind::kCtrlZ, ctrl_z->line,
                  "a Ctrl-Z byte (0x1A) ends the list here: nothing after it "
                  "is read");
  }
  const std::vector<EntryFacts>& facts = entries_.facts();
  TellRowsWithoutNumbers(entries_, warnings_);
  TellDuplicates(facts, end.page_numbers, warnings_);
  TellMissingFields(facts, end.fields_show_null, warnings_);
  if (end.next_walk) {
    TellUnreachable(facts, end.page_numbers, end.list_numbers, warnings_);
  }
  return warnings_.Take();
}

}  // namespace tangocho
