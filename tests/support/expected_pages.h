#ifndef TANGOCHO_TESTS_EXPECTED_PAGES_H_
#define TANGOCHO_TESTS_EXPECTED_PAGES_H_

// The bytes the program must write, built here by plain concatenation
// from the page layouts as they are documented, apart from the program's
// own templates, so the tests compare the program against a second,
// independent account of every page.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace expected {

// "ほしぞら式HTML英単語帳" in Shift_JIS.
inline const std::string kProductTitle =
    "\x82\xD9\x82\xB5\x82\xBC\x82\xE7\x8E\xAE" "HTML"
    "\x89\x70\x92\x50\x8C\xEA\x92\xA0";

// Every LF of `text` as CR LF; nothing else changes.
std::string ToCrlf(std::string_view text);

// Pages for an entry whose number already reads as "%03d" shows it. The
// fields are given as the line holds them (an LF where the line's LF
// falls); nullopt stands for a field the line lacks.
using Field = std::optional<std::string>;
std::string QuestionPage(const std::string& number, const Field& label,
                         const Field& word);
std::string AnswerPage(const std::string& number, const Field& label,
                       const Field& word, const Field& answer,
                       const std::optional<std::string>& next);
std::string IndexPage(const std::vector<std::string>& numbers);
std::string StyleSheet();

// An entry's number as "%03d" writes it.
std::string Number(int n);

// One entry's two pages as they must be written; `next` is the NEXT link.
struct Pages {
  std::string number;
  Field word, answer, label;
  std::optional<std::string> next;
};

// Links each entry to the one after it and the last to none: the NEXT
// links of a list whose numbers are all different.
std::vector<Pages> Chain(std::vector<Pages> pages);

// The files of a site that wrote `pages` in this order: two pages for
// each (a later entry of the same number replacing an earlier one), the
// index of their numbers, the style sheet. By name, with their bytes.
std::map<std::string, std::string> SiteOf(const std::vector<Pages>& pages);

// The nine banner lines and the prompt, exactly as the console shows them.
std::string BannerAndPrompt();

// `text` converted from Shift_JIS to UTF-8 by the C library's iconv, with
// the mapping web browsers decode Shift_JIS by (Windows code page 932,
// where 81 60 is U+FF5E; plain JIS mappings give U+301C).
std::string ShiftJisToUtf8(std::string_view text);

}  // namespace expected

#endif  // TANGOCHO_TESTS_EXPECTED_PAGES_H_
