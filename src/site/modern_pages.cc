#include "site/modern_pages.h"

#include <algorithm>
#include <cstdint>

#include "pages/drill_scripts.h"
#include "pages/modern_text.h"
#include "wordlist/control_characters.h"
#include "wordlist/reused_buffer.h"
#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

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
                         const PageOptions& options,
                         const FieldLanguages& languages, Disk& disk,
                         SiteFiles& files)
    : list_numbers_(list_numbers),
      files_(files),
      owners_(list_numbers),
      index_rows_(disk),
      handout_rows_(disk),
      test_rows_(disk) {
  site_.title = EscapedText(ControlsReplaced(options.title.value_or("")));
  site_.title_text = PlainText(site_.title);
  site_.word_lang = LanguageOf(options.word_lang, languages.words);
  site_.answer_lang = LanguageOf(options.answer_lang, languages.answers);
  site_.label_lang = LanguageOf(std::nullopt, languages.labels);
  site_.ui = options.ui_lang.value_or(UiLanguageForAnswers(site_.answer_lang));
  MakeLangAttributes(&site_);
  site_.pages = owners_.pages();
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
  previous_page_ = entry_.number;
  any_page_yet_ = true;

  // Its memory given back before the rows, which are made one at a time,
  // each sent on before the next is made.
  EmptyForReuse(&page_);
  // The row shows the word and label and holds them for the scripts.
  ReserveFor(2 * (entry_.word_text.size() + entry_.label_text.size()),
             &index_rows_.rows());
  RenderModernIndexRow(site_, entry_, &index_rows_.rows());
  index_rows_.Spill();
  ReserveFor(entry_.word.size() + entry_.answer.size() + entry_.label.size(),
             &handout_rows_.rows());
  RenderHandoutRow(site_, entry_, &handout_rows_.rows());
  handout_rows_.Spill();
  ReserveFor(entry_.word.size() + entry_.label.size(), &test_rows_.rows());
  RenderTestSheetRow(site_, entry_, &test_rows_.rows());
  test_rows_.Spill();
}

void ModernPages::WriteListing(std::string_view name, const std::string& head,
                               RowSpool& rows, const std::string& tail) {
  SiteFiles::InBlocks file = files_.WriteInBlocks(name);
  // Gathered into writes of up to a MiB, so the listing of a list of a
  // few thousand entries is one write, as any other page.
  constexpr size_t kGatheredBytes = size_t{1} << 20;
  std::string gathered = head;
  auto take = [&](std::string_view block) {
    if (gathered.size() + block.size() > kGatheredBytes) {
      file.Write(gathered);
      gathered.clear();
    }
    if (block.size() >= kGatheredBytes) {
      file.Write(block);
    } else {
      gathered.append(block);
    }
  };
  if (int error = rows.HandOver(take)) {
    file.Fail(error);
  }
  take(tail);
  file.Write(gathered);
  file.Finish();
}

void ModernPages::Finish(const NumberList&) {
  std::string head;
  std::string tail;
  RenderModernIndexHead(site_, &head);
  RenderModernIndexTail(&tail);
  WriteListing(kModernIndexName, head, index_rows_, tail);
  head.clear();
  tail.clear();
  RenderHandoutHead(site_, &head);
  RenderSheetTail(&tail);
  WriteListing(kHandoutName, head, handout_rows_, tail);
  head.clear();
  RenderTestSheetHead(site_, &head);
  WriteListing(kTestSheetName, head, test_rows_, tail);
  files_.WriteFile(kModernStyleSheetName, kModernStyleSheet);
  for (const DrillScript& script : DrillScripts(site_.ui)) {
    files_.WriteFile(script.name, script.bytes);
  }
}

}  // namespace tangocho
