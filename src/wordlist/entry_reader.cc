#include "wordlist/entry_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "wordlist/cell_text.h"
#include "wordlist/control_characters.h"
#include "wordlist/delimited_rows.h"
#include "wordlist/entry_number.h"
#include "wordlist/field_splitter.h"
#include "wordlist/line_splitter.h"
#include "wordlist/number_cell.h"
#include "wordlist/reused_buffer.h"
#include "wordlist/shift_jis_converter.h"
#include "wordlist/utf8_line_splitter.h"

namespace tangocho {

class EntryReader::Format {
 public:
  virtual ~Format() = default;
  virtual void Feed(std::string_view raw, EntrySink& sink) = 0;
  virtual void Finish(EntrySink& sink) = 0;
  virtual bool ended() const = 0;
  virtual const std::vector<uint32_t>& malformed_lines() const = 0;
  virtual const std::vector<uint32_t>& control_lines() const = 0;
  // Where the reading stands.
  virtual ReadingPlace place() const = 0;
  const std::optional<CtrlZ>& ctrl_z() const { return ctrl_z_; }
  const DroppedCells& dropped_cells() const { return dropped_; }
  const std::vector<CellControl>& cell_controls() const {
    return cell_controls_;
  }

 protected:
  // Notes where the first Ctrl-Z of the list's text stands, `line` being
  // the line the text starts on; `cr_ends_lines` when a lone CR counts
  // as a line, as it does in CSV and TSV.
  void WatchForCtrlZ(std::string_view text, uint32_t line,
                     bool cr_ends_lines = false) {
    if (ctrl_z_) {
      if (!text.empty()) ctrl_z_->bytes_after = true;
      return;
    }
    const char* at =
        static_cast<const char*>(std::memchr(text.data(), '\x1A', text.size()));
    if (!at) {
      if (!text.empty()) after_cr_ = text.back() == '\r';
      return;
    }
    ctrl_z_.emplace();
    ctrl_z_->line = line;
    for (const char* p = text.data(); p != at; ++p) {
      // A CR LF is one line end, counted at its CR.
      if (cr_ends_lines ? *p == '\r' || (*p == '\n' && !after_cr_)
                        : *p == '\n') {
        ++ctrl_z_->line;
      }
      after_cr_ = *p == '\r';
    }
    ctrl_z_->bytes_after = at + 1 != text.data() + text.size();
  }

  DroppedCells dropped_;
  std::vector<CellControl> cell_controls_;

 private:
  std::optional<CtrlZ> ctrl_z_;
  bool after_cr_ = false;  // the text so far ends in a CR
};

namespace {

// Converts a Unicode list a block at a time, so the reader behind it sees
// text in its own encoding; a Shift_JIS list goes through untouched.
template <typename Converter>
class Conversion {
 public:
  explicit Conversion(ListEncoding encoding)
      : converter_(encoding), converts_(encoding != ListEncoding::kShiftJis) {}
  Conversion(ListEncoding encoding, bool lone_cr_ends_lines)
      : converter_(encoding, lone_cr_ends_lines),
        converts_(encoding != ListEncoding::kShiftJis) {}

  std::string_view Feed(std::string_view raw) {
    converted_.clear();
    return converter_.Convert(raw, &converted_);
  }

  std::string_view Finish() {
    converted_.clear();
    converter_.Finish(&converted_);
    return converted_;
  }

  // True for a Unicode list, which is decoded; a Shift_JIS list keeps
  // its bytes.
  bool converts() const { return converts_; }

  const std::vector<uint32_t>& malformed_lines() const {
    return converter_.malformed_lines();
  }
  const std::vector<uint32_t>& control_lines() const {
    return converter_.control_lines();
  }

 private:
  Converter converter_;
  bool converts_;
  std::string converted_;
};

// The slash format: each line is split at its slashes into number, word,
// answer and label. The classic reading (`Splitter` LineSplitter) takes
// lines of up to 255 bytes of Shift_JIS; the modern pages' reading
// (Utf8LineSplitter) takes the same lines, cut where the classic reading
// cuts them, in UTF-8.
template <typename Converter, typename Splitter>
class SlashFormat : public EntryReader::Format {
 public:
  explicit SlashFormat(ListEncoding encoding)
      : conversion_(MakeConversion(encoding)), lines_(MakeLines(encoding)) {}

  void Feed(std::string_view raw, EntrySink& sink) override {
    Take(conversion_.Feed(raw), sink);
  }
  void Finish(EntrySink& sink) override {
    Take(conversion_.Finish(), sink);
    lines_.Finish(Entries{sink});
  }
  bool ended() const override { return lines_.ended_at_ctrl_z(); }
  ReadingPlace place() const override {
    return {lines_.line_number(), false};
  }
  const std::vector<uint32_t>& malformed_lines() const override {
    return conversion_.malformed_lines();
  }
  const std::vector<uint32_t>& control_lines() const override {
    return conversion_.control_lines();
  }

 private:
  static constexpr bool kUtf8 = std::is_same_v<Splitter, Utf8LineSplitter>;

  // A Shift_JIS list's bytes as they stand; a Unicode list's as Shift_JIS
  // for the classic reading, as UTF-8 for the modern one.
  static Conversion<Converter> MakeConversion(ListEncoding encoding) {
    if constexpr (kUtf8) {
      return Conversion<Converter>(encoding, /*lone_cr_ends_lines=*/false);
    } else {
      return Conversion<Converter>(encoding);
    }
  }

  static Splitter MakeLines(ListEncoding encoding) {
    if constexpr (kUtf8) {
      return Splitter(encoding == ListEncoding::kShiftJis
                          ? Utf8LineSplitter::Source::kShiftJis
                          : Utf8LineSplitter::Source::kUtf8);
    } else {
      return Splitter();
    }
  }

  struct Entries {
    EntrySink& sink;
    template <typename SplitLineType>
    void operator()(const SplitLineType& line) const {
      ListEntry entry;
      entry.fields = SplitLine(line.text());
      entry.line = line.physical_line;
      entry.number_text = FirstField(line.text());
      // The classic checker reads a line's bytes as they stand.
      if constexpr (!kUtf8) entry.slash_line = &line;
      sink.OnEntry(entry);
    }
  };

  void Take(std::string_view text, EntrySink& sink) {
    WatchForCtrlZ(text, lines_.line_number());
    lines_.Feed(text, Entries{sink});
  }

  Conversion<Converter> conversion_;
  Splitter lines_;
};

// The page text of one field of a CSV or TSV entry, made of one cell or
// more. A single cell that needs no change stands for itself where it is
// in the row, uncopied, so a huge cell takes no second copy of its size;
// anything else is escaped into the field's own buffer.
class CellField {
 public:
  void Clear() {
    EmptyForReuse(&text_);
    cell_.reset();
    any_ = false;
  }
  // Adds `cell` as `text`, after `join` when the field has text already.
  void Add(std::string_view cell, bool utf8, FieldText text,
           std::string_view join) {
    if (!any_) {
      any_ = true;
      if (AsItStands(cell, utf8, text)) {
        cell_ = cell;
      } else {
        Append(cell, utf8, text);
      }
      return;
    }
    if (cell_) {
      text_.assign(*cell_);  // its text as it stands
      cell_.reset();
    }
    text_.append(join);
    Append(cell, utf8, text);
  }
  // Valid while the row and this field are.
  std::string_view text() const {
    return cell_ ? *cell_ : std::string_view(text_);
  }

 private:
  static bool AsItStands(std::string_view cell, bool utf8, FieldText text) {
    return text == FieldText::kUtf8 ? IsUtf8TextAsItStands(cell, utf8)
                                    : IsPageTextAsItStands(cell, utf8);
  }
  void Append(std::string_view cell, bool utf8, FieldText text) {
    if (text == FieldText::kUtf8) {
      AppendEscapedUtf8Text(cell, utf8, &text_);
    } else {
      AppendEscapedText(cell, utf8, &text_);
    }
  }

  std::string text_;
  std::optional<std::string_view> cell_;
  bool any_ = false;
};

// Whether a column's cells become a field's text on the pages.
bool IsFieldColumn(Column column) {
  return column == Column::kWord || column == Column::kAnswer ||
         column == Column::kLabel;
}

// CSV and TSV: rows of cells, as spreadsheets write them, in the columns
// the format names. A Unicode list is read as UTF-8, so each cell can be
// escaped before it is made Shift_JIS. Cells are text; an empty or
// missing cell is empty text.
class CellFormat : public EntryReader::Format {
 public:
  CellFormat(ListEncoding encoding, const ListFormat& format, FieldText text)
      : conversion_(encoding),
        columns_(ColumnsInUse(format)),
        rows_(format.syntax == ListSyntax::kTsv ? '\t' : ',', columns_.size()),
        text_(text),
        numbered_by_row_(NumberedByRow(format)),
        skip_header_(format.header) {}

  void Feed(std::string_view raw, EntrySink& sink) override {
    Take(conversion_.Feed(raw), sink);
  }
  void Finish(EntrySink& sink) override {
    Take(conversion_.Finish(), sink);
    rows_.Finish(Entries{this, sink});
  }
  bool ended() const override { return rows_.ended_at_ctrl_z(); }
  ReadingPlace place() const override { return {rows_.row_in_hand(), true}; }
  const std::vector<uint32_t>& malformed_lines() const override {
    return conversion_.malformed_lines();
  }
  const std::vector<uint32_t>& control_lines() const override {
    return conversion_.control_lines();
  }

 private:
  struct Entries {
    CellFormat* format;
    EntrySink& sink;
    void operator()(const DelimitedRow& row) const { format->Take(row, sink); }
  };

  void Take(std::string_view text, EntrySink& sink) {
    WatchForCtrlZ(text, rows_.line(), /*cr_ends_lines=*/true);
    rows_.Feed(text, Entries{this, sink});
  }

  void Take(const DelimitedRow& row, EntrySink& sink) {
    const bool kept_text =
        row.quote_unclosed ||
        std::any_of(row.cells.begin(), row.cells.end(),
                    [](std::string_view cell) { return !cell.empty(); });
    // The header's cells past the columns name columns: no text is lost.
    if (!(skip_header_ && kept_text)) NoteTextPastColumns(row);
    // A row with text only past the columns makes no entry, as an empty
    // row makes none.
    if (!kept_text) return;
    if (skip_header_) {
      skip_header_ = false;
      dropped_.header = {row.line, row.row, std::string(NumberCell(row))};
      return;
    }
    ListEntry entry;
    entry.line = row.line;
    entry.row = &row;
    entry.cells_are_utf8 = conversion_.converts();
    if (numbered_by_row_) {
      entry.fields.number = next_number_++;
      entry.number_text.reset();
    } else {
      entry.number_text = "";
    }
    for (CellField& field : fields_) field.Clear();
    for (size_t column = 0; column < columns_.size(); ++column) {
      const std::string_view cell =
          column < row.cells.size() ? row.cells[column] : std::string_view();
      TakeCell(columns_[column], cell, &entry);
      if (!cell.empty() && IsFieldColumn(columns_[column])) {
        NoteControls(row, column);
      }
    }
    entry.fields.word = fields_[0].text();
    entry.fields.answer = fields_[1].text();
    entry.fields.label = fields_[2].text();
    sink.OnEntry(entry);
  }

  void NoteTextPastColumns(const DelimitedRow& row) {
    if (row.dropped_cells_with_text == 0) return;
    if (dropped_.rows_with_text_past_columns++ == 0) {
      dropped_.first_line = row.line;
      dropped_.first_row = row.row;
    }
  }

  // The cell an entry number would be read from.
  std::string_view NumberCell(const DelimitedRow& row) const {
    const auto number = std::find(columns_.begin(), columns_.end(),
                                  Column::kNumber);
    const size_t at = number == columns_.end()
                          ? 0
                          : static_cast<size_t>(number - columns_.begin());
    return at < row.cells.size() ? row.cells[at] : std::string_view();
  }

  // Notes the controls of the cell in `column` of `row`, a field's, that
  // the pages replace, each on the line it stands on: the row's line and
  // the line ends of its quoted cells before it (a CR or an LF each, as a
  // cell keeps them).
  void NoteControls(const DelimitedRow& row, size_t column) {
    const std::string_view cell = row.cells[column];
    if (!FirstReplacedControl(cell)) return;
    auto line_ends = [](std::string_view text) {
      return static_cast<uint32_t>(std::count_if(
          text.begin(), text.end(),
          [](char c) { return c == '\r' || c == '\n'; }));
    };
    uint32_t line = row.line;
    for (size_t before = 0; before < column; ++before) {
      line += line_ends(row.cells[before]);
    }
    for (char c : cell) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '\r' || c == '\n') ++line;
      if (!IsReplacedControl(byte)) continue;
      if (!cell_controls_.empty() && cell_controls_.back().line == line) {
        continue;
      }
      cell_controls_.push_back({line, byte});
    }
  }

  void TakeCell(Column column, std::string_view cell, ListEntry* entry) {
    const bool utf8 = conversion_.converts();
    switch (column) {
      case Column::kNumber:
        entry->number_text = cell;
        entry->fields.number = ParseEntryNumber(NumberCellInAscii(cell, utf8));
        return;
      case Column::kWord:
        fields_[0].Add(cell, utf8, text_, {});
        return;
      case Column::kAnswer:
        // The answers of several columns, one to a line; an empty one
        // leaves no empty line.
        if (cell.empty()) return;
        fields_[1].Add(cell, utf8, text_,
                       text_ == FieldText::kUtf8 ? "\n" : "<br>");
        return;
      case Column::kLabel:
        fields_[2].Add(cell, utf8, text_, {});
        return;
      case Column::kSkipped:
        return;
    }
  }

  Conversion<Utf8Converter> conversion_;
  std::vector<Column> columns_;
  DelimitedRowReader rows_;
  FieldText text_;
  bool numbered_by_row_;
  bool skip_header_;
  int32_t next_number_ = 1;
  std::array<CellField, 3> fields_;  // word, answer and label as written
};

std::unique_ptr<EntryReader::Format> MakeFormat(ListEncoding encoding,
                                                const ListFormat& format,
                                                FieldText text) {
  if (format.syntax != ListSyntax::kSlash) {
    return std::make_unique<CellFormat>(encoding, format, text);
  }
  if (text == FieldText::kUtf8) {
    return std::make_unique<SlashFormat<Utf8Converter, Utf8LineSplitter>>(
        encoding);
  }
  return std::make_unique<SlashFormat<ShiftJisConverter, LineSplitter>>(
      encoding);
}

}  // namespace

EntryReader::EntryReader(ListEncoding encoding, const ListFormat& format,
                         FieldText text)
    : encoding_(encoding),
      format_settings_(format),
      format_(MakeFormat(encoding, format, text)) {}

EntryReader::~EntryReader() = default;

void EntryReader::Feed(std::string_view raw, EntrySink& sink) {
  try {
    format_->Feed(raw, sink);
  } catch (const ListOutOfMemory&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw ListOutOfMemory(format_->place());
  }
}

void EntryReader::Finish(EntrySink& sink) {
  try {
    format_->Finish(sink);
  } catch (const ListOutOfMemory&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw ListOutOfMemory(format_->place());
  }
}

bool EntryReader::ended() const { return format_->ended(); }

const std::vector<uint32_t>& EntryReader::control_lines() const {
  return format_->control_lines();
}

const EntryReader::DroppedCells& EntryReader::dropped_cells() const {
  return format_->dropped_cells();
}

const std::vector<EntryReader::CellControl>& EntryReader::cell_controls()
    const {
  return format_->cell_controls();
}

std::optional<EntryReader::CtrlZ> EntryReader::ctrl_z() const {
  return format_->ctrl_z();
}

const std::vector<uint32_t>& EntryReader::malformed_lines() const {
  return format_->malformed_lines();
}

}  // namespace tangocho
