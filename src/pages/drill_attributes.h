#ifndef TANGOCHO_PAGES_DRILL_ATTRIBUTES_H_
#define TANGOCHO_PAGES_DRILL_ATTRIBUTES_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace tangocho {

// Every attribute the modern pages write for their drill scripts, which
// read a page through these and nothing else (drill_page.js lists the same
// at its head). Each holds plain text, the field as the index shows it, so
// a word page and its row on the index carry the same values and the keys
// the scripts build from them agree.

// On <body> of the index and of each word page: which page's behaviour
// the scripts run there.
inline constexpr std::string_view kPageAttribute = "data-page";
inline constexpr std::string_view kIndexPageKind = "index";
inline constexpr std::string_view kWordPageKind = "word";

// On <body> of the index and of each word page: the site's title, which
// keeps one site's marks apart from another's in the same folder.
inline constexpr std::string_view kTitleAttribute = "data-title";

// On <body> of each word page and on each row (<li>) of the index: the
// entry's number as the page's name has it, and its word.
inline constexpr std::string_view kNumberAttribute = "data-number";
inline constexpr std::string_view kWordAttribute = "data-word";

// On each row of the index and on <body> of each word page: the label,
// for the filter and for the key of a word that stands more than once.
inline constexpr std::string_view kLabelAttribute = "data-label";

// The scripts keep a word's marks under its word, so they follow the word
// wherever the list moves it. Where the list holds the word more than
// once, the key goes on to the label and, where that is the same too, to
// the answer: how far, the program finds over the whole list and writes
// on the word page's <body> and its row, only where the word is not
// enough. kAnswerAttribute, the answer as plain text, stands on every
// word page, for a typed answer to be checked against, and on every row
// of the index, where the filter looks in it too.
inline constexpr std::string_view kKeyAttribute = "data-key";
inline constexpr std::string_view kAnswerAttribute = "data-answer";

// The fields an entry's key is made of.
enum class KeyFields : uint8_t {
  kWord,             // no attribute
  kWordLabel,        // data-key="word label"
  kWordLabelAnswer,  // data-key="word label answer" data-answer="..."
};

// On <body> of each word page, where the words' language is known: the
// language Say speaks the word in.
inline constexpr std::string_view kWordLangAttribute = "data-word-lang";

// On <body> of the handout, the test sheet and the cards (each part of
// them): which sheet it is, for the sheets' and the sharing scripts, with
// the site's title (kTitleAttribute). The test sheet and the cards also
// carry the languages of the words, the answers and the labels, where
// known, for the sheets they make.
inline constexpr std::string_view kSheetAttribute = "data-sheet";
inline constexpr std::string_view kHandoutSheetKind = "print";
inline constexpr std::string_view kTestSheetKind = "test";
inline constexpr std::string_view kCardsSheetKind = "cards";
inline constexpr std::string_view kAnswerLangAttribute = "data-answer-lang";
inline constexpr std::string_view kLabelLangAttribute = "data-label-lang";

// Appends ` name="value"`. `plain_text` is page text with its tags left
// out (PlainText's), whose '&', '<' and '>' already stand as references,
// which an attribute reads as the text does; its '"' is escaped here.
void AppendDrillAttribute(std::string_view name, std::string_view plain_text,
                          std::string* out);

// Appends data-key, as `fields` needs it (nothing for the word alone);
// data-answer goes beside it on every row and word page.
void AppendKeyAttribute(KeyFields fields, std::string* out);

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_DRILL_ATTRIBUTES_H_
