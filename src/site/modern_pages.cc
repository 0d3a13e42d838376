#include "site/modern_pages.h"

#include <algorithm>
#include <cstdint>

#include "pages/modern_text.h"
#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

// Fills `entry` (its strings kept for their memory) from the fields of
// the list.
void Fill(const WordEntry& fields, ModernEntry* entry) {
  entry->number = EntryNumberText(fields.number);
  entry->word.clear();
  AppendModernField(fields.word, &entry->word);
  entry->answer.clear();
  AppendModernField(fields.answer, &entry->answer);
  entry->label.clear();
  AppendModernField(fields.label, &entry->label);
  entry->word_text.clear();
  AppendPlainText(entry->word, &entry->word_text);
  entry->label_text.clear();
  AppendPlainText(entry->label, &entry->label_text);
}

std::optional<std::string> LanguageOf(
    const std::optional<std::string>& named, const LanguageGuess* guess) {
  if (named) return named;
  if (!guess) return std::nullopt;
  if (std::optional<std::string_view> guessed = guess->Guess()) {
    return std::string(*guessed);
  }
  return std::nullopt;
}

}  // namespace

void FieldLanguages::OnEntry(const ListEntry& entry) {
  if (entry.fields.word) words.AddShiftJis(*entry.fields.word);
  if (entry.fields.answer) answers.AddShiftJis(*entry.fields.answer);
  if (entry.fields.label) labels.AddShiftJis(*entry.fields.label);
}

ModernPages::ModernPages(const NumberList& list_numbers,
                         const PageOptions& options,
                         const FieldLanguages* languages, Disk& disk,
                         SiteFiles& files)
    : list_numbers_(list_numbers),
      files_(files),
      owners_(list_numbers),
      index_rows_(disk),
      handout_rows_(disk),
      test_rows_(disk) {
  site_.title = EscapedText(options.title.value_or(options.list_title));
  site_.word_lang =
      LanguageOf(options.word_lang, languages ? &languages->words : nullptr);
  site_.answer_lang = LanguageOf(options.answer_lang,
                                 languages ? &languages->answers : nullptr);
  site_.label_lang =
      LanguageOf(std::nullopt, languages ? &languages->labels : nullptr);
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
  page_.clear();
  std::optional<std::string_view> previous;
  if (any_page_yet_) previous = previous_page_;
  RenderModernWordPage(site_, entry_, previous, NextPage(k), &page_);
  page_name_.clear();
  AppendModernPageName(entry_.number, &page_name_);
  files_.WritePage(entry.fields.number, page_name_, page_);
  previous_page_ = entry_.number;
  any_page_yet_ = true;

  RenderModernIndexRow(site_, entry_, &index_rows_.rows());
  RenderHandoutRow(site_, entry_, &handout_rows_.rows());
  RenderTestSheetRow(site_, entry_, &test_rows_.rows());
  index_rows_.Spill();
  handout_rows_.Spill();
  test_rows_.Spill();
}

void ModernPages::WriteListing(std::string_view name, const std::string& head,
                               RowSpool& rows, const std::string& tail) {
  SiteFiles::InBlocks file = files_.WriteInBlocks(name);
  file.Write(head);
  if (int error = rows.HandOver(
          [&file](std::string_view block) { file.Write(block); })) {
    file.Fail(error);
  }
  file.Write(tail);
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
  files_.WriteFile(kDrillScriptName, kDrillScript);
}

}  // namespace tangocho
