#include "site/modern_page_set.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "pages/drill_scripts.h"
#include "pages/modern_text.h"
#include "pages/offline_files.h"
#include "pages/sheet_parts.h"
#include "pages/sheet_scripts.h"
#include "wordlist/control_characters.h"
#include "wordlist/reused_buffer.h"
#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

// The site's version as offline.js names it: the fingerprint of every
// other file written, as 16 hexadecimal digits.
std::string VersionOf(const FingerprintMaker& written) {
  std::array<char, 17> hex{};
  (void)std::snprintf(hex.data(), hex.size(), "%016llx",
                      static_cast<unsigned long long>(
                          written.Fingerprint().hash));
  return std::string(hex.data(), 16);
}

// Fills `entry` (its strings kept for their memory) from the fields of
// the list.
void Fill(const WordEntry& fields, ModernEntry* entry) {
  entry->number = EntryNumberText(fields.number);
  EmptyForReuse(&entry->word);
  AppendModernField(fields.word, &entry->word);
  EmptyForReuse(&entry->answer);
  AppendModernField(fields.answer, &entry->answer);
  EmptyForReuse(&entry->label);
  AppendModernField(fields.label, &entry->label);
  EmptyForReuse(&entry->word_text);
  AppendPlainText(entry->word, &entry->word_text);
  EmptyForReuse(&entry->answer_text);
  AppendPlainText(entry->answer, &entry->answer_text);
  EmptyForReuse(&entry->label_text);
  AppendPlainText(entry->label, &entry->label_text);
}

std::optional<std::string> LanguageOf(
    const std::optional<std::string>& named, const LanguageGuess& guess) {
  if (named) return named;
  if (std::optional<std::string_view> guessed = guess.Guess()) {
    return std::string(*guessed);
  }
  return std::nullopt;
}

// Makes room in `out` for `field_bytes` of an entry's text and the
// mark-up around it, so a page or row of a huge entry is made in one
// allocation rather than grown by doubling.
void ReserveFor(size_t field_bytes, std::string* out) {
  constexpr size_t kMarkUpBytes = 4096;  // more than any page's own
  out->reserve(out->size() + field_bytes + kMarkUpBytes);
}

}  // namespace

void FieldLanguages::OnEntry(const ListEntry& entry) {
  if (entry.fields.word) words.Add(*entry.fields.word);
  if (entry.fields.answer) answers.Add(*entry.fields.answer);
  if (entry.fields.label) labels.Add(*entry.fields.label);
}

ModernPages::ModernPages(const NumberList& list_numbers,
                         const PageOptions& options, ModernListFacts& facts,
                         Disk& disk, SiteFiles& files)
    : list_numbers_(list_numbers),
      files_(files),
      owners_(list_numbers),
      repeats_(std::move(facts.repeats)),
      index_rows_(disk),
      handout_rows_(disk),
      test_rows_(disk),
      card_rows_(disk),
      sheet_words_(disk) {
  const FieldLanguages& languages = facts.languages;
  repeats_.KeepPageOwners(owners_);
  site_.title = EscapedText(ControlsReplaced(options.title.value_or("")));
  site_.title_text = PlainText(site_.title);
  site_.word_lang = LanguageOf(options.word_lang, languages.words);
  site_.answer_lang = LanguageOf(options.answer_lang, languages.answers);
  site_.label_lang = LanguageOf(std::nullopt, languages.labels);
  site_.ui = options.ui_lang.value_or(UiLanguageForAnswers(site_.answer_lang));
  MakeLangAttributes(&site_);
  site_.pages = owners_.pages();
  site_.parts.clear();  // counted as the rows are made
  RenderSheetWordsHead(&sheet_words_.rows());
}

void ModernPages::CountIntoPart(const std::string& number) {
  if (site_.parts.empty() ||
      site_.parts.back().entries == kSheetPartEntries) {
    site_.parts.push_back(SheetPart{number, number, 0});
    handout_starts_.push_back(handout_rows_.size());
    test_starts_.push_back(test_rows_.size());
    card_starts_.push_back(card_rows_.size());
  }
  site_.parts.back().last = number;
  ++site_.parts.back().entries;
}

std::optional<std::string_view> ModernPages::NextPage(size_t k) {
  next_page_from_ = std::max(next_page_from_, k + 1);
  while (next_page_from_ < owners_.size() && !owners_.Owns(next_page_from_)) {
    ++next_page_from_;
  }
  if (next_page_from_ >= owners_.size()) return std::nullopt;
  next_page_ = EntryNumberText(list_numbers_[next_page_from_]);
  return next_page_;
}

void ModernPages::OnEntry(const ListEntry& entry, size_t k) {
  if (!owners_.WritesPages(entry.fields.number, k)) return;
  Fill(entry.fields, &entry_);
  // An entry the number pass did not see (the list changed between the
  // passes) is told from all others by its whole key.
  entry_.key_fields = owners_.SawAsIs(entry.fields.number, k)
                          ? repeats_.KeyFieldsAt(k)
                          : KeyFields::kWordLabelAnswer;
  // Empty: the last entry's page was given back once written. The word's
  // text stands in the title and in an attribute for the scripts.
  ReserveFor(2 * entry_.word_text.size() + entry_.word.size() +
                 entry_.answer.size() + entry_.label.size(),
             &page_);
  std::optional<std::string_view> previous;
  if (any_page_yet_) previous = previous_page_;
  RenderModernWordPage(site_, entry_, previous, NextPage(k), &page_);
  page_name_.clear();
  AppendModernPageName(entry_.number, &page_name_);
  files_.WritePage(entry.fields.number, page_name_, page_);
  version_.Add(page_);
  if (site_.pages <= kKeptPagesAtMost) {
    if (!kept_pages_.empty()) kept_pages_.push_back(' ');
    kept_pages_.append(entry_.number);
  }
  previous_page_ = entry_.number;
  any_page_yet_ = true;

  // Its memory given back before the rows, which are made one at a time,
  // each sent on before the next is made.
  EmptyForReuse(&page_);
  CountIntoPart(entry_.number);
  // The row shows the word and label and holds them, and the answer, for
  // the scripts.
  ReserveFor(2 * (entry_.word_text.size() + entry_.label_text.size()) +
                 entry_.answer_text.size(),
             &index_rows_.rows());
  RenderModernIndexRow(site_, entry_, rows_written_, &index_rows_.rows());
  ++rows_written_;
  index_rows_.Spill();
  ReserveFor(entry_.word.size() + entry_.answer.size() + entry_.label.size(),
             &handout_rows_.rows());
  RenderHandoutRow(site_, entry_, &handout_rows_.rows());
  handout_rows_.Spill();
  ReserveFor(entry_.word.size() + entry_.label.size(), &test_rows_.rows());
  RenderTestSheetRow(site_, entry_, &test_rows_.rows());
  test_rows_.Spill();
  ReserveFor(entry_.word.size() + entry_.answer.size() + entry_.label.size(),
             &card_rows_.rows());
  cards_.Add(site_, entry_, &card_rows_.rows());
  card_rows_.Spill();
  ReserveFor(entry_.word_text.size() + entry_.answer_text.size() +
                 entry_.label_text.size(),
             &sheet_words_.rows());
  RenderSheetWordsRow(entry_, &sheet_words_.rows());
  sheet_words_.Spill();
}

namespace {

// A file handed over in blocks and written 256 KiB at a time, so the
// listing of a list of a thousand entries or so is one write, as any
// other page, and a longer one is held no more than that at once. The
// blocks are gathered in a buffer the caller keeps from file to file.
class GatheredFile {
 public:
  GatheredFile(SiteFiles& files, std::string_view name, std::string& buffer)
      : file_(files.WriteInBlocks(name)), gathered_(buffer) {
    gathered_.clear();
  }

  // Where the head goes, before any block.
  std::string& gathered() { return gathered_; }

  void Put(std::string_view block) {
    if (gathered_.size() + block.size() > kGatheredBytes) {
      file_.Write(gathered_);
      gathered_.clear();
    }
    if (block.size() >= kGatheredBytes) {
      file_.Write(block);
    } else {
      gathered_.append(block);
    }
  }

  void Fail(int error) { file_.Fail(error); }

  void Finish(std::string_view tail) {
    Put(tail);
    file_.Write(gathered_);
    file_.Finish();
  }

 private:
  static constexpr size_t kGatheredBytes = size_t{256} * 1024;
  SiteFiles::InBlocks file_;
  std::string& gathered_;
};

}  // namespace

void ModernPages::WriteListing(std::string_view name, const std::string& head,
                               RowSpool& rows, const std::string& tail) {
  GatheredFile file(files_, name, gathered_);
  file.gathered().append(head);
  version_.Add(head);
  auto take = [&](std::string_view block) {
    version_.Add(block);
    file.Put(block);
  };
  if (int error = rows.HandOver(take)) {
    file.Fail(error);
  }
  version_.Add(tail);
  file.Finish(tail);
}

void ModernPages::WriteHashed(std::string_view name, std::string_view bytes) {
  files_.WriteFile(name, bytes);
  version_.Add(bytes);
}

template <typename RenderHead>
void ModernPages::WriteSheetParts(std::string_view stem, RowSpool& rows,
                                  const std::vector<uint64_t>& starts,
                                  RenderHead render_head,
                                  const std::string& tail) {
  std::vector<std::string> names;
  for (size_t part = 0; part < site_.parts.size(); ++part) {
    names.push_back(SheetPartName(stem, part + 1));
  }
  std::optional<GatheredFile> file;
  size_t part = 0;
  auto open = [&] {
    file.emplace(files_, names[part], gathered_);
    render_head(part, &file->gathered());
    version_.Add(file->gathered());
  };
  // Where the rows of the part after this one start, in the spool.
  auto next_start = [&] {
    return part + 1 < starts.size() ? starts[part + 1] : UINT64_MAX;
  };
  open();
  uint64_t at = 0;  // the bytes of rows handed over
  const int error = rows.HandOver([&](std::string_view block) {
    while (!block.empty()) {
      const size_t taken = static_cast<size_t>(
          std::min<uint64_t>(next_start() - at, block.size()));
      version_.Add(block.substr(0, taken));
      file->Put(block.substr(0, taken));
      at += taken;
      block.remove_prefix(taken);
      if (at == next_start()) {
        version_.Add(tail);
        file->Finish(tail);
        ++part;
        open();
      }
    }
  });
  if (error != 0) {
    // This part and every one after it cannot be had whole.
    for (file->Fail(error); ++part < names.size();) {
      open();
      file->Fail(error);
    }
  }
  version_.Add(tail);
  file->Finish(tail);
}

void ModernPages::Finish(const NumberList&) {
  if (site_.parts.empty()) site_.parts.push_back(SheetPart{});
  std::string head;
  std::string tail;
  RenderModernIndexHead(site_, &head);
  RenderModernIndexTail(&tail);
  WriteListing(kModernIndexName, head, index_rows_, tail);
  tail.clear();
  RenderSheetTail(&tail);
  WriteSheetParts(
      kHandoutStem, handout_rows_, handout_starts_,
      [&](size_t part, std::string* out) {
        RenderHandoutHead(site_, part, out);
      },
      tail);
  WriteSheetParts(
      kTestSheetStem, test_rows_, test_starts_,
      [&](size_t part, std::string* out) {
        RenderTestSheetHead(site_, part, out);
      },
      tail);
  cards_.Finish(site_, &card_rows_.rows());
  tail.clear();
  RenderCardsTail(&tail);
  WriteSheetParts(
      kCardsStem, card_rows_, card_starts_,
      [&](size_t part, std::string* out) {
        RenderCardsHead(site_, part, out);
      },
      tail);
  head.clear();
  tail.clear();
  RenderSheetWordsTail(&tail);
  WriteListing(kSheetWordsScriptName, head, sheet_words_, tail);
  WriteHashed(kModernStyleSheetName, kModernStyleSheet);
  for (const DrillScript& script : DrillScripts(site_.ui)) {
    WriteHashed(script.name, script.bytes);
  }
  WriteHashed(kQrCodeScriptName, kQrCodeScript);
  WriteHashed(kShareScriptName, kShareScript);
  WriteHashed(kSheetsScriptName, kSheetsScript);
  for (const SiteIcon& icon : SiteIcons()) WriteHashed(icon.name, icon.bytes);
  std::string file;
  RenderManifest(site_, &file);
  WriteHashed(kManifestName, file);
  file.clear();
  RenderOfflineScript(site_, VersionOf(version_), kept_pages_, &file);
  files_.WriteFile(kOfflineScriptName, file);
}

}  // namespace tangocho
