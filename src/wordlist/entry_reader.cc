#include "wordlist/entry_reader.h"

#include <array>
#include <optional>

#include "wordlist/cell_text.h"
#include "wordlist/delimited_rows.h"
#include "wordlist/entry_number.h"
#include "wordlist/field_splitter.h"
#include "wordlist/line_splitter.h"
#include "wordlist/shift_jis_converter.h"

namespace tangocho {

class EntryReader::Format {
 public:
  virtual ~Format() = default;
  virtual void Feed(std::string_view raw, EntrySink& sink) = 0;
  virtual void Finish(EntrySink& sink) = 0;
  virtual bool ended() const = 0;
};

namespace {

// Converts a Unicode list a block at a time, so the reader behind it sees
// text in its own encoding; a Shift_JIS list goes through untouched.
template <typename Converter>
class Conversion {
 public:
  explicit Conversion(ListEncoding encoding) {
    if (encoding != ListEncoding::kShiftJis) converter_.emplace(encoding);
  }

  std::string_view Feed(std::string_view raw) {
    if (!converter_) return raw;
    converted_.clear();
    converter_->Feed(raw, &converted_);
    return converted_;
  }

  std::string_view Finish() {
    converted_.clear();
    if (converter_) converter_->Finish(&converted_);
    return converted_;
  }

  bool converts() const { return converter_.has_value(); }

 private:
  std::optional<Converter> converter_;
  std::string converted_;
};

// The classic format: each line, up to 255 bytes of Shift_JIS, is split
// at its slashes into number, word, answer and label.
class SlashFormat : public EntryReader::Format {
 public:
  explicit SlashFormat(ListEncoding encoding) : conversion_(encoding) {}

  void Feed(std::string_view raw, EntrySink& sink) override {
    lines_.Feed(conversion_.Feed(raw), Entries{sink});
  }
  void Finish(EntrySink& sink) override {
    lines_.Feed(conversion_.Finish(), Entries{sink});
    lines_.Finish(Entries{sink});
  }
  bool ended() const override { return lines_.ended_at_ctrl_z(); }

 private:
  struct Entries {
    EntrySink& sink;
    void operator()(const Line& line) const {
      ListEntry entry;
      entry.fields = SplitLine(line.text());
      entry.line = line.number;
      entry.slash_line = &line;
      sink.OnEntry(entry);
    }
  };

  Conversion<ShiftJisConverter> conversion_;
  LineSplitter lines_;
};

// CSV and TSV: rows of cells, as spreadsheets write them. A Unicode list
// is read as UTF-8, so each cell can be escaped before it is made
// Shift_JIS. Cells are text; an empty or missing cell is empty text.
class CellFormat : public EntryReader::Format {
 public:
  CellFormat(ListEncoding encoding, const ListFormat& format)
      : conversion_(encoding),
        rows_(format.syntax == ListSyntax::kTsv ? '\t' : ',',
              format.auto_number ? 3 : 4),
        auto_number_(format.auto_number),
        skip_header_(format.header) {}

  void Feed(std::string_view raw, EntrySink& sink) override {
    rows_.Feed(conversion_.Feed(raw), Entries{this, sink});
  }
  void Finish(EntrySink& sink) override {
    rows_.Feed(conversion_.Finish(), Entries{this, sink});
    rows_.Finish(Entries{this, sink});
  }
  bool ended() const override { return rows_.ended_at_ctrl_z(); }

 private:
  struct Entries {
    CellFormat* format;
    EntrySink& sink;
    void operator()(const DelimitedRow& row) const { format->Take(row, sink); }
  };

  void Take(const DelimitedRow& row, EntrySink& sink) {
    if (skip_header_) {
      skip_header_ = false;
      return;
    }
    ListEntry entry;
    entry.line = row.line;
    size_t column = 0;
    if (auto_number_) {
      entry.fields.number = next_number_++;
    } else {
      entry.fields.number =
          ParseEntryNumber(row.cells.empty() ? "" : row.cells[0]);
      column = 1;
    }
    std::optional<std::string_view>* fields[] = {
        &entry.fields.word, &entry.fields.answer, &entry.fields.label};
    for (size_t i = 0; i < 3; ++i, ++column) {
      text_[i].clear();
      if (column < row.cells.size()) {
        AppendCellText(row.cells[column], conversion_.converts(), &text_[i]);
      }
      *fields[i] = text_[i];
    }
    sink.OnEntry(entry);
  }

  Conversion<Utf8Converter> conversion_;
  DelimitedRowReader rows_;
  bool auto_number_;
  bool skip_header_;
  int32_t next_number_ = 1;
  std::array<std::string, 3> text_;  // word, answer and label as written
};

std::unique_ptr<EntryReader::Format> MakeFormat(ListEncoding encoding,
                                                const ListFormat& format) {
  if (format.syntax == ListSyntax::kSlash) {
    return std::make_unique<SlashFormat>(encoding);
  }
  return std::make_unique<CellFormat>(encoding, format);
}

}  // namespace

EntryReader::EntryReader(ListEncoding encoding, const ListFormat& format)
    : encoding_(encoding), format_(MakeFormat(encoding, format)) {}

EntryReader::~EntryReader() = default;

void EntryReader::Feed(std::string_view raw, EntrySink& sink) {
  format_->Feed(raw, sink);
}

void EntryReader::Finish(EntrySink& sink) { format_->Finish(sink); }

bool EntryReader::ended() const { return format_->ended(); }

}  // namespace tangocho
