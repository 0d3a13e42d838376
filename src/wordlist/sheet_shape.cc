/*
 * Decides how a sheet is laid out from a summary of its rows and from what the user told, and puts
 * the decision into words. DecideSheetShape settles the header first, because the columns may be
 * taken from the header's names, and the columns then settle whether entries are numbered by row.
 * Header cells are matched by folding them and looking them up in a fixed table; numbers are
 * recognised by their characters alone, without computing a value. Nothing here changes shared
 * state, so the result depends on the arguments only.
 */
#include "wordlist/sheet_shape.h"

#include <algorithm>
#include <array>

namespace tangocho {

namespace {

// A header cell's text with case, width and blanks taken out, so that
// "Part of Speech", "ｐａｒｔ　ｏｆ　ｓｐｅｅｃｈ" and "partofspeech" are
// one name: ASCII letters in lower case, full-width ASCII (U+FF01 to
// U+FF5E) as ASCII, blanks (ASCII, U+3000, U+00A0) gone.
std::string Folded(std::string_view cell) {
  std::string folded;
  for (size_t i = 0; i < cell.size(); ++i) {
    const auto byte = static_cast<unsigned char>(cell[i]);
    // Gives 0 past the end of the cell, so a character cut short matches none of the sequences
    // below and nothing is read out of bounds.
    const auto next = [&](size_t k) {
      return i + k < cell.size() ? static_cast<unsigned char>(cell[i + k])
                                 : 0u;
    };
    if (byte == ' ' || byte == '\t') continue;
    if (byte == 0xC2 && next(1) == 0xA0) {  // U+00A0
      // Steps over the second byte only; the loop's own increment takes the other.
      ++i;
      continue;
    }
    if (byte == 0xE3 && next(1) == 0x80 && next(2) == 0x80) {  // U+3000
      i += 2;
      continue;
    }
    if (byte == 0xEF && (next(1) == 0xBC || next(1) == 0xBD)) {
      // U+FF01 to U+FF5E: EF BC 81 to EF BD 9E, ASCII 0x21 to 0x7E.
      const unsigned offset = ((next(1) & 0x03u) << 6) | (next(2) & 0x3Fu);
      // Full-width "Ａ" is EF BC A1: offset 0x21, so 0x41, "A". Full-width "ａ" is EF BD 81: the low
      // bits of BD add 0x40, offset 0x41, so 0x61, "a".
      const unsigned ascii = offset + 0x20u;  // U+FFxx - U+FEE0
      // EF BD also leads half-width katakana, which land above 0x7E (EF BD A1 gives 0x81). They
      // fail here and are copied as they stand, as is a sequence whose third byte is missing.
      if (next(2) >= 0x80 && ascii >= 0x21 && ascii <= 0x7E) {
        const char c = static_cast<char>(ascii);
        folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
        i += 2;
        continue;
      }
    }
    // Other characters go through byte by byte. Their UTF-8 bytes are all 0x80 or above, so the
    // lower-casing cannot touch them.
    const char c = cell[i];
    folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
  }
  return folded;
}

// One spelling and what it names. `folded` is compared whole with Folded's result, so an entry
// written with a capital letter or a blank would never match.
struct KnownName {
  std::string_view folded;
  ColumnName name;
};

// The names teachers' sheets and card applications give their columns,
// folded as Folded folds them.
constexpr std::array kKnownNames = {
    KnownName{"number", ColumnName::kNumber},
    KnownName{"no", ColumnName::kNumber},
    KnownName{"no.", ColumnName::kNumber},
    KnownName{"#", ColumnName::kNumber},
    KnownName{"num", ColumnName::kNumber},
    KnownName{"id", ColumnName::kNumber},
    KnownName{"番号", ColumnName::kNumber},
    KnownName{"word", ColumnName::kWord},
    KnownName{"term", ColumnName::kWord},
    KnownName{"front", ColumnName::kWord},
    KnownName{"question", ColumnName::kWord},
    KnownName{"expression", ColumnName::kWord},
    KnownName{"vocabulary", ColumnName::kWord},
    KnownName{"見出し語", ColumnName::kWord},
    KnownName{"単語", ColumnName::kWord},
    KnownName{"英単語", ColumnName::kWord},
    KnownName{"語句", ColumnName::kWord},
    KnownName{"answer", ColumnName::kAnswer},
    KnownName{"meaning", ColumnName::kAnswer},
    KnownName{"definition", ColumnName::kAnswer},
    KnownName{"back", ColumnName::kAnswer},
    KnownName{"translation", ColumnName::kAnswer},
    KnownName{"reading", ColumnName::kAnswer},
    KnownName{"意味", ColumnName::kAnswer},
    KnownName{"訳", ColumnName::kAnswer},
    KnownName{"和訳", ColumnName::kAnswer},
    KnownName{"日本語訳", ColumnName::kAnswer},
    KnownName{"答え", ColumnName::kAnswer},
    KnownName{"読み", ColumnName::kAnswer},
    KnownName{"よみ", ColumnName::kAnswer},
    KnownName{"label", ColumnName::kLabel},
    KnownName{"partofspeech", ColumnName::kLabel},
    KnownName{"pos", ColumnName::kLabel},
    KnownName{"level", ColumnName::kLabel},
    KnownName{"category", ColumnName::kLabel},
    KnownName{"tag", ColumnName::kLabel},
    KnownName{"tags", ColumnName::kLabel},
    KnownName{"unit", ColumnName::kLabel},
    KnownName{"lesson", ColumnName::kLabel},
    KnownName{"品詞", ColumnName::kLabel},
    KnownName{"レベル", ColumnName::kLabel},
    KnownName{"分類", ColumnName::kLabel},
    KnownName{"単元", ColumnName::kLabel},
    KnownName{"english", ColumnName::kLanguage},
    KnownName{"japanese", ColumnName::kLanguage},
    KnownName{"chinese", ColumnName::kLanguage},
    KnownName{"korean", ColumnName::kLanguage},
    KnownName{"french", ColumnName::kLanguage},
    KnownName{"german", ColumnName::kLanguage},
    KnownName{"spanish", ColumnName::kLanguage},
    KnownName{"英語", ColumnName::kLanguage},
    KnownName{"日本語", ColumnName::kLanguage},
    KnownName{"中国語", ColumnName::kLanguage},
    KnownName{"韓国語", ColumnName::kLanguage},
    KnownName{"フランス語", ColumnName::kLanguage},
    KnownName{"ドイツ語", ColumnName::kLanguage},
    KnownName{"スペイン語", ColumnName::kLanguage},
    KnownName{"example", ColumnName::kLeftOut},
    KnownName{"examples", ColumnName::kLeftOut},
    KnownName{"examplesentence", ColumnName::kLeftOut},
    KnownName{"note", ColumnName::kLeftOut},
    KnownName{"notes", ColumnName::kLeftOut},
    KnownName{"例文", ColumnName::kLeftOut},
    KnownName{"メモ", ColumnName::kLeftOut},
    KnownName{"備考", ColumnName::kLeftOut},
};

// Needs `at` to be inside `text`. Sets `*size` to the blank's length in bytes only when it returns
// true.
bool IsBlank(std::string_view text, size_t at, size_t* size) {
  if (text[at] == ' ' || text[at] == '\t') {
    *size = 1;
    return true;
  }
  if (text.substr(at, 3) == "\xE3\x80\x80") {  // U+3000
    *size = 3;
    return true;
  }
  return false;
}

// The result is a view into the caller's text and lives no longer than that.
std::string_view Trimmed(std::string_view text) {
  size_t size = 0;
  while (!text.empty() && IsBlank(text, 0, &size)) text.remove_prefix(size);
  while (!text.empty()) {
    if (text.back() == ' ' || text.back() == '\t') {
      text.remove_suffix(1);
    } else if (text.ends_with("\xE3\x80\x80")) {
      text.remove_suffix(3);
    } else {
      break;
    }
  }
  return text;
}

// A digit, ASCII or full-width (U+FF10 to U+FF19, EF BC 90 to 99): its
// size in bytes, or 0.
size_t DigitAt(std::string_view text, size_t at) {
  if (text[at] >= '0' && text[at] <= '9') return 1;
  // The length test keeps a sequence cut off after two bytes from being read past its end.
  if (text.substr(at, 2) == "\xEF\xBC" && at + 2 < text.size()) {
    const auto third = static_cast<unsigned char>(text[at + 2]);
    if (third >= 0x90 && third <= 0x99) return 3;
  }
  return 0;
}

// A sign, ASCII or full-width (U+FF0B, U+FF0D): its size, or 0.
size_t SignAt(std::string_view text) {
  // Takes one sign at most, so in "--5" the second one is left over and fails as a digit.
  if (text.starts_with('+') || text.starts_with('-')) return 1;
  if (text.starts_with("\xEF\xBC\x8B") || text.starts_with("\xEF\xBC\x8D")) {
    return 3;
  }
  return 0;
}

// Counts cells with any known name, including repeats and the names that are read and left out:
// "word, note, foo" gives 2.
size_t NamedCells(const std::vector<std::string>& cells) {
  return static_cast<size_t>(
      std::count_if(cells.begin(), cells.end(), [](const std::string& cell) {
        return NameOfColumn(cell) != ColumnName::kNone;
      }));
}

bool FirstColumnIsNumbered(const SheetRows& rows) {
  if (rows.later_rows == 0) {
    // With no later rows to judge by, row 1 itself decides: a sheet holding just "1,apple" is
    // numbered.
    return !rows.first_row.empty() && IsWholeNumber(rows.first_row.front());
  }
  // Multiplied out to avoid rounding, in 64 bits so that large counts cannot overflow. Of 19 later
  // rows 18 must be numbered: 180 >= 171 holds, while 17 gives 170 and fails.
  return uint64_t{rows.later_numbered} * 10 >=
         uint64_t{rows.later_rows} * kNumberedShareInTenths;
}

// The columns a header's names give, the cells that name nothing in use
// going to `left_out`; nullopt when the names give no word and answer
// columns (a first row of words that happen to be names, say), which the
// columns' places then give.
std::optional<std::vector<Column>> ColumnsByName(
    const std::vector<std::string>& header,
    std::vector<std::string>* left_out) {
  std::vector<Column> columns;
  bool number = false, word = false, answer = false, label = false;
  size_t languages = 0;
  // Language columns stand for the word and the answer in their order,
  // where no column is called the word.
  const bool word_named =
      std::any_of(header.begin(), header.end(), [](const std::string& cell) {
        return NameOfColumn(cell) == ColumnName::kWord;
      });
  std::vector<std::string> skipped;
  for (const std::string& cell : header) {
    // Stays skipped unless a case below gives the cell a use; an entry is pushed for every cell,
    // so positions match the sheet's columns.
    Column column = Column::kSkipped;
    switch (NameOfColumn(cell)) {
      case ColumnName::kNumber:
        // The first number column wins and a repeat is skipped; the word and label columns work
        // alike.
        if (!number) column = Column::kNumber;
        number = true;
        break;
      case ColumnName::kWord:
        if (!word) column = Column::kWord;
        word = true;
        break;
      case ColumnName::kAnswer:
        // Answers may repeat, and every such column is kept.
        column = Column::kAnswer;
        answer = true;
        break;
      case ColumnName::kLabel:
        if (!label) column = Column::kLabel;
        label = true;
        break;
      case ColumnName::kLanguage:
        // "english, japanese" gives word, answer; "word, english, japanese" gives word, answer,
        // answer, since a column called the word leaves the languages to be answers.
        column = languages++ == 0 && !word_named ? Column::kWord
                                                 : Column::kAnswer;
        (column == Column::kWord ? word : answer) = true;
        break;
      case ColumnName::kNone:
      case ColumnName::kLeftOut:
        break;
    }
    if (column == Column::kSkipped && !cell.empty()) skipped.push_back(cell);
    columns.push_back(column);
  }
  // Returns before `left_out` is written, so the caller's list stays as it was when the names are
  // not used.
  if (!word || !answer) return std::nullopt;
  *left_out = std::move(skipped);
  return columns;
}

// The layouts for sheets whose header does not name the columns; they differ only in the leading
// number.
const std::vector<Column> kNumberedColumns = {Column::kNumber, Column::kWord,
                                              Column::kAnswer, Column::kLabel};
const std::vector<Column> kRowColumns = {Column::kWord, Column::kAnswer,
                                         Column::kLabel};

// Where the number column is, when there is one.
std::optional<size_t> NumberColumn(const std::vector<Column>& columns) {
  const auto at = std::find(columns.begin(), columns.end(), Column::kNumber);
  if (at == columns.end()) return std::nullopt;
  return static_cast<size_t>(at - columns.begin());
}

// "a, b, c", up to eight and then "…".
std::string Joined(const std::vector<std::string>& items) {
  // Nine items show as the first eight, then ", …".
  constexpr size_t kMostShown = 8;
  std::string joined;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += ", ";
    if (i == kMostShown) return joined + "\u2026";
    joined += items[i];
  }
  return joined;
}

}  // namespace

// A cell must match a table entry whole once folded; an empty or unknown one gives kNone.
ColumnName NameOfColumn(std::string_view cell) {
  const std::string folded = Folded(cell);
  for (const KnownName& known : kKnownNames) {
    if (known.folded == folded) return known.name;
  }
  return ColumnName::kNone;
}

bool IsWholeNumber(std::string_view cell) {
  std::string_view text = Trimmed(cell);
  text.remove_prefix(SignAt(text));
  // Catches an empty cell, one of blanks only and a sign with no digits, which the loop would
  // otherwise let through as numbers.
  if (text.empty()) return false;
  for (size_t at = 0; at < text.size();) {
    const size_t digit = DigitAt(text, at);
    if (digit == 0) return false;
    at += digit;
  }
  return true;
}

SheetShape DecideSheetShape(const SheetRows& rows, const ShapeTold& told) {
  SheetShape shape;
  const bool numbered_first = FirstColumnIsNumbered(rows);
  const size_t names = NamedCells(rows.first_row);

  // The header first, by the number column the columns will have.
  std::optional<size_t> number_at;
  if (told.columns) {
    // Told columns settle this alone, even when they hold no number; the first column's contents
    // count only where neither the columns nor numbering by row was told.
    number_at = NumberColumn(*told.columns);
  } else if (!told.auto_number && numbered_first) {
    number_at = 0;
  }
  if (told.header) {
    shape.header = *told.header;
  } else if (number_at) {
    // Row 1 is a header when its cell in the number column is no number: "No.,word" over "1,apple"
    // is one. A row too short to reach that column is taken as an entry.
    shape.header = number_at < rows.first_row.size() &&
                   !IsWholeNumber(rows.first_row[*number_at]);
  } else {
    // With no number column to test, two known names are asked for, as a single one may be an
    // ordinary entry such as "back".
    shape.header = names >= 2;
  }

  // Then the columns: as told, by the header's names, by the numbers of
  // the first column, or numbered by row.
  std::optional<std::vector<Column>> by_name;
  if (shape.header && names >= 2) {
    by_name = ColumnsByName(rows.first_row, &shape.left_out);
  }
  if (told.columns) {
    shape.columns = *told.columns;
  } else if (told.auto_number) {
    shape.columns = kRowColumns;
  } else if (by_name) {
    // Names win over a numbered first column: if the header gives no number column, the entries
    // are numbered by row even when the first cells are numbers.
    shape.columns = *by_name;
  } else {
    shape.columns = numbered_first ? kNumberedColumns : kRowColumns;
  }
  // Read from the final columns, so it holds for told, named and default layouts alike.
  shape.numbered_by_row = !NumberColumn(shape.columns);
  // An untold header also compares unequal to false, so only --no-header silences this. A first
  // row "1,word,meaning" with numbers below it is an entry, yet has two names and sets the flag.
  shape.first_row_looks_like_a_header =
      !shape.header && names >= 2 && told.header != false;
  return shape;
}

std::string DescribeSheetShape(const SheetShape& shape, const SheetRows& rows,
                               uint32_t entries) {
  std::string text = shape.header
                         ? "header row (" + Joined(rows.first_row) + ")"
                         : std::string("no header row");
  std::vector<std::string> columns;
  // Indexed by the value of Column, so the order must follow that enum's.
  static constexpr const char* kNames[] = {"number", "word", "answer",
                                           "label", "-"};
  for (Column column : shape.columns) {
    columns.emplace_back(kNames[static_cast<size_t>(column)]);
  }
  text += "; columns " + Joined(columns);
  if (!shape.left_out.empty()) text += "; left out: " + Joined(shape.left_out);
  if (shape.numbered_by_row) {
    // Without entries a range would read "1–0".
    text += entries == 0 ? std::string("; no entries")
                         : "; entries numbered 1\u2013" +
                               std::to_string(entries);
  } else {
    // Relies on numbered_by_row being false only when the columns hold a number, as
    // DecideSheetShape sets it; otherwise there is no position to read.
    const size_t at = *NumberColumn(shape.columns);
    // Positions count from 0 and the message from 1: index 2 reads "column 3".
    text += at == 0 ? std::string("; entries numbered by the first column")
                    : "; entries numbered by column " + std::to_string(at + 1);
  }
  return text;
}

}  // namespace tangocho
