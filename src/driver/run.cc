#include "driver/run.h"

#include <algorithm>
#include <string>

#include "driver/banner.h"
#include "pages/answer_page.h"
#include "pages/index_page.h"
#include "pages/output_file.h"
#include "pages/page_text.h"
#include "pages/question_page.h"
#include "pages/style_sheet.h"
#include "pages/text_constants.h"
#include "wordlist/number_lists.h"
#include "wordlist/word_list_file.h"

namespace tangocho {

namespace {

void ReportNoWordList(Console& console, const std::string& name) {
  console.Print("Cannot find the file name. >> " + name + "\n");
}

void ReportCannotCreate(Console& console, std::string_view name) {
  console.Print("Cannot Create " + std::string(name) + "\n");
}

void ReportCannotWrite(Console& console, std::string_view name) {
  console.Print("Cannot Write " + std::string(name) + "\n");
}

// Writes `page` into the open `file`, closes it and reports a failure.
void FinishFile(Console& console, OutputFile& file, std::string_view name,
                std::string_view page) {
  file.Write(page);
  if (!file.Close()) ReportCannotWrite(console, name);
}

// Writes the question and answer pages of the entry at page-pass
// position `k`. Both files are created before either is written.
void WriteWordPages(Console& console, const WordEntry& entry, size_t k,
                    const NumberList& chk_q_number, std::string& page) {
  PageName FileName = MakePageName(kQuestionPageFormat, entry.number);
  PageName FileName2 = MakePageName(kAnswerPageFormat, entry.number);
  OutputFile question(FileName.data());
  if (!question.created()) ReportCannotCreate(console, FileName.data());
  OutputFile answer(FileName2.data());
  if (!answer.created()) ReportCannotCreate(console, FileName2.data());

  page.clear();
  RenderQuestionPage(entry, &page);
  FinishFile(console, question, FileName.data(), page);

  page.clear();
  RenderAnswerPage(entry, NextEntryNumber(entry.number, k, chk_q_number),
                   &page);
  FinishFile(console, answer, FileName2.data(), page);
}

// Writes the index page a block of rows at a time, so its size in memory
// stays the same however long the list is. The last block goes out with
// the tail, so an index of one block is one write.
void WriteIndexPage(Console& console, const NumberList& q_number) {
  constexpr size_t kCellsPerBlock = 500;
  const char* name = kIndexPageName.data();
  OutputFile file(name);
  if (!file.created()) ReportCannotCreate(console, name);
  std::string block;
  RenderIndexHead(&block);
  for (size_t first = 0; first < q_number.size(); first += kCellsPerBlock) {
    RenderIndexCells(q_number, first, first + kCellsPerBlock, &block);
    if (first + kCellsPerBlock < q_number.size()) {
      file.Write(block);
      block.clear();
    }
  }
  RenderIndexTail(&block);
  FinishFile(console, file, name, block);
}

void WriteStyleSheet(Console& console) {
  const char* name = kStyleSheetName.data();
  OutputFile file(name);
  if (!file.created()) ReportCannotCreate(console, name);
  FinishFile(console, file, name, kStyleSheet);
}

// The system reads a path up to its first NUL, so that is the name: the
// one opened and the one shown in messages are the same bytes.
std::string WordListName(std::string word) {
  word.erase(std::min(word.find('\0'), word.size()));
  return word;
}

std::string CountText(size_t count) {
  char text[32];
  (void)std::snprintf(text, sizeof text, "%03zu", count);  // always fits
  return text;
}

}  // namespace

int Run(Console& console, BannerCharset banner_charset) {
  console.Print(Banner(banner_charset));
  console.Print("Input File = ");
  console.Flush();

  std::optional<std::string> typed = console.ReadWord();
  if (!typed) {
    ReportNoWordList(console, "");
    return kExitNoWordList;
  }
  const std::string InputFile = WordListName(*typed);

  NumberList chk_q_number;
  {
    WordListFile list;
    if (!list.Open(InputFile)) {
      ReportNoWordList(console, InputFile);
      return kExitNoWordList;
    }
    chk_q_number = CheckPass(list.reader());
  }

  NumberList q_number;
  {
    WordListFile list;
    if (!list.Open(InputFile)) {
      ReportNoWordList(console, InputFile);
      return kExitNoWordList;
    }
    Line c_buff;
    std::string page;
    while (std::optional<WordEntry> entry =
               PagePassStep(list.reader(), c_buff, q_number)) {
      WriteWordPages(console, *entry, q_number.size() - 1, chk_q_number,
                     page);
    }
    console.Print("Words Counts = " + CountText(q_number.size()) + "\n");
  }

  WriteIndexPage(console, q_number);
  WriteStyleSheet(console);
  console.Print("Done...");
  return kExitDone;
}

}  // namespace tangocho
