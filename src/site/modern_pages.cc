#include "site/modern_pages.h"

#include <algorithm>
#include <cstdint>

#include "pages/modern_text.h"
#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

// Rows gathered before they are handed to their file.
constexpr size_t kBlockBytes = size_t{64} * 1024;

ModernEntry ModernEntryOf(const WordEntry& fields) {
  ModernEntry entry;
  entry.number = EntryNumberText(fields.number);
  entry.word = ModernField(fields.word);
  entry.answer = ModernField(fields.answer);
  entry.label = ModernField(fields.label);
  entry.word_text = PlainText(entry.word);
  entry.label_text = PlainText(entry.label);
  return entry;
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

// For each position, whether no later entry has its number.
std::vector<bool> LastOfEachNumber(const NumberList& numbers) {
  std::vector<uint32_t> order(numbers.size());
  for (uint32_t k = 0; k < order.size(); ++k) order[k] = k;
  // Stable: the entries of one number stay in list order.
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return numbers[a] < numbers[b];
  });
  std::vector<bool> last(numbers.size(), false);
  for (size_t i = 0; i < order.size(); ++i) {
    if (i + 1 == order.size() || numbers[order[i + 1]] != numbers[order[i]]) {
      last[order[i]] = true;
    }
  }
  return last;
}

}  // namespace

void FieldLanguages::OnEntry(const ListEntry& entry) {
  words.Add(ModernField(entry.fields.word));
  answers.Add(ModernField(entry.fields.answer));
  labels.Add(ModernField(entry.fields.label));
}

ModernPages::ModernPages(const NumberList& list_numbers,
                         const PageOptions& options,
                         const FieldLanguages* languages, SiteFiles& files)
    : list_numbers_(list_numbers),
      files_(files),
      has_the_page_(LastOfEachNumber(list_numbers)) {
  site_.title = EscapedText(options.title.value_or(options.list_title));
  site_.word_lang =
      LanguageOf(options.word_lang, languages ? &languages->words : nullptr);
  site_.answer_lang = LanguageOf(options.answer_lang,
                                 languages ? &languages->answers : nullptr);
  site_.label_lang =
      LanguageOf(std::nullopt, languages ? &languages->labels : nullptr);
  site_.pages = static_cast<size_t>(
      std::count(has_the_page_.begin(), has_the_page_.end(), true));
}

bool ModernPages::HasThePage(int32_t number, size_t k) const {
  // An entry the number pass did not see as it is (the list changed
  // between the passes) gets its page all the same.
  if (k >= list_numbers_.size() || list_numbers_[k] != number) return true;
  return has_the_page_[k];
}

std::optional<std::string> ModernPages::NextPage(size_t k) {
  next_page_from_ = std::max(next_page_from_, k + 1);
  while (next_page_from_ < has_the_page_.size() &&
         !has_the_page_[next_page_from_]) {
    ++next_page_from_;
  }
  if (next_page_from_ >= has_the_page_.size()) return std::nullopt;
  return EntryNumberText(list_numbers_[next_page_from_]);
}

void ModernPages::OnEntry(const ListEntry& entry, size_t k) {
  if (!HasThePage(entry.fields.number, k)) return;
  const ModernEntry modern = ModernEntryOf(entry.fields);
  page_.clear();
  RenderModernWordPage(site_, modern, previous_page_, NextPage(k), &page_);
  files_.WritePage(entry.fields.number, ModernPageName(modern.number), page_);
  previous_page_ = modern.number;
}

void ModernPages::StartListing() {
  listing_.emplace(Listing{files_.WriteInBlocks(kModernIndexName),
                           files_.WriteInBlocks(kHandoutName),
                           files_.WriteInBlocks(kTestSheetName)});
  RenderModernIndexHead(site_, &index_rows_);
  RenderHandoutHead(site_, &handout_rows_);
  RenderTestSheetHead(site_, &test_rows_);
}

void ModernPages::FlushRows() {
  listing_->index.Write(index_rows_);
  listing_->handout.Write(handout_rows_);
  listing_->test_sheet.Write(test_rows_);
  index_rows_.clear();
  handout_rows_.clear();
  test_rows_.clear();
}

void ModernPages::OnListedEntry(const ListEntry& entry, size_t k) {
  if (!listing_) StartListing();
  if (!HasThePage(entry.fields.number, k)) return;
  const ModernEntry modern = ModernEntryOf(entry.fields);
  RenderModernIndexRow(site_, modern, &index_rows_);
  RenderHandoutRow(site_, modern, &handout_rows_);
  RenderTestSheetRow(site_, modern, &test_rows_);
  if (handout_rows_.size() >= kBlockBytes) FlushRows();
}

void ModernPages::Finish(const NumberList&) {
  if (!listing_) StartListing();
  RenderModernIndexTail(&index_rows_);
  RenderSheetTail(&handout_rows_);
  RenderSheetTail(&test_rows_);
  FlushRows();
  listing_->index.Finish();
  listing_->handout.Finish();
  listing_->test_sheet.Finish();
  files_.WriteFile(kModernStyleSheetName, kModernStyleSheet);
  files_.WriteFile(kDrillScriptName, kDrillScript);
}

}  // namespace tangocho
