#ifndef TANGOCHO_TESTS_SUPPORT_EXPECTED_MODERN_PAGES_H_
#define TANGOCHO_TESTS_SUPPORT_EXPECTED_MODERN_PAGES_H_

// The modern pages as they must be written, built here by plain
// concatenation from their documented layout, apart from the program's
// renderers. Texts are UTF-8 and lines end in LF.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace expected_modern {

// One entry as its page shows it: the number as "%03d" writes it, the
// fields as page mark-up (empty when missing) and the word, label and
// answer as the index has them (tags left out, line ends a blank). Where
// the list holds the word more than once, `key` is what data-key says
// ("word label", or "word label answer", the answer then in data-answer
// on the word page too; a row of the index carries it always).
struct Entry {
  std::string number;
  std::string word;
  std::string answer;
  std::string label;
  std::string word_text = {};   // empty: the same as `word`
  std::string label_text = {};  // empty: the same as `label`
  std::string key = {};         // empty: the word alone
  std::string answer_text = {};  // empty: the same as `answer`
};

// What every page shares: the escaped title, the fields' languages and
// the language of the pages' own texts, "en" or "ja".
struct Site {
  std::string title;
  std::optional<std::string> word_lang;
  std::optional<std::string> answer_lang;
  std::optional<std::string> label_lang;
  std::string ui_lang = "en";
};

std::string WordPage(const Site& site, const Entry& entry,
                     const std::optional<std::string>& prev,
                     const std::optional<std::string>& next);
std::string IndexPage(const Site& site, const std::vector<Entry>& entries);
// The sheets of a list of `entries`: of a long one, part `part` (counted
// from 0), whose page holds 500 of them.
std::string Handout(const Site& site, const std::vector<Entry>& entries,
                    size_t part = 0);
std::string TestSheet(const Site& site, const std::vector<Entry>& entries,
                      size_t part = 0);
// The cards, ten to a sheet, each sheet of fronts followed by its backs.
std::string Cards(const Site& site, const std::vector<Entry>& entries,
                  size_t part = 0);
// sheet_words.js: the entries for the sheets' script.
std::string SheetWords(const std::vector<Entry>& entries);

// Every file of the site of `entries` (the pages in list order, one per
// number), by name; style.css and the scripts as they stand in the
// repository (the QR code library in third_party/), but drill_texts.js,
// spelt out here in each language.
std::map<std::string, std::string> SiteFiles(const Site& site,
                                             const std::vector<Entry>& entries);

}  // namespace expected_modern

#endif  // TANGOCHO_TESTS_SUPPORT_EXPECTED_MODERN_PAGES_H_
