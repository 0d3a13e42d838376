#include "site/classic_pages.h"

#include "navigation/next_link.h"
#include "pages/answer_page.h"
#include "pages/index_page.h"
#include "pages/page_text.h"
#include "pages/question_page.h"
#include "pages/style_sheet.h"
#include "pages/text_constants.h"
#include "wordlist/reused_buffer.h"

namespace tangocho {

void ClassicPages::OnEntry(const ListEntry& entry, size_t k) {
  const WordEntry& fields = entry.fields;
  // A later entry of the number writes these pages; writing them now
  // would only be undone.
  if (!owners_.WritesPages(fields.number, k)) return;
  EmptyForReuse(&question_page_);
  RenderQuestionPage(fields, &question_page_);
  EmptyForReuse(&answer_page_);
  RenderAnswerPage(fields, NextEntryNumber(fields.number, k, list_numbers_),
                   &answer_page_);
  const PageName question_name =
      MakePageName(kQuestionPageFormat, fields.number);
  const PageName answer_name = MakePageName(kAnswerPageFormat, fields.number);
  files_.WritePagePair(fields.number, question_name.data(), question_page_,
                       answer_name.data(), answer_page_);
}

void ClassicPages::Finish(const NumberList& page_numbers) {
  // Written a block of rows at a time, so its size in memory stays the
  // same however long the list is. The last block goes out with the
  // tail, so an index of one block is one write.
  constexpr size_t kCellsPerBlock = 500;
  SiteFiles::InBlocks index = files_.WriteInBlocks(kIndexPageName);
  std::string block;
  RenderIndexHead(options_, &block);
  for (size_t first = 0; first < page_numbers.size(); first += kCellsPerBlock) {
    RenderIndexCells(page_numbers, first, first + kCellsPerBlock, &block);
    if (first + kCellsPerBlock < page_numbers.size()) {
      index.Write(block);
      block.clear();
    }
  }
  RenderIndexTail(&block);
  index.Write(block);
  index.Finish();
  files_.WriteFile(kStyleSheetName, kStyleSheet);
}

}  // namespace tangocho
