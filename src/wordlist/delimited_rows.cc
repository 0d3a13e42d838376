#include "wordlist/delimited_rows.h"

#include <cstring>

#include "wordlist/reused_buffer.h"

namespace tangocho {

namespace {

constexpr char kEndOfFile = '\x1A';
constexpr char kQuote = '"';

// The bytes that end a run inside quotes: the quote, CR (CR LF becomes
// LF) and LF (counted as a line).
constexpr std::array<bool, 256> kQuotedStop = [] {
  std::array<bool, 256> stop{};
  stop[static_cast<unsigned char>(kQuote)] = true;
  stop['\r'] = true;
  stop['\n'] = true;
  return stop;
}();

// The first byte from `p` on that `stop` marks, or `end`.
const char* SkipTo(const std::array<bool, 256>& stop, const char* p,
                   const char* end) {
  while (p != end && !stop[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// Adds one without wrapping: a count past 4 G stays at the top.
void Increment(uint32_t* count) {
  if (*count != std::numeric_limits<uint32_t>::max()) ++*count;
}

}  // namespace

DelimitedRowReader::DelimitedRowReader(char separator, size_t max_cells)
    : separator_(separator), max_cells_(max_cells) {
  plain_stop_[static_cast<unsigned char>(separator)] = true;
  plain_stop_['\r'] = true;
  plain_stop_['\n'] = true;
}

std::string_view DelimitedRowReader::BeforeEndOfFile(std::string_view bytes) {
  if (ctrl_z_ || finished_) return {};
  if (bytes.empty()) return bytes;
  const void* end = std::memchr(bytes.data(), kEndOfFile, bytes.size());
  if (end == nullptr) return bytes;
  ctrl_z_ = true;
  return bytes.substr(0, static_cast<size_t>(static_cast<const char*>(end) -
                                             bytes.data()));
}

void DelimitedRowReader::Append(const char* begin, const char* end) {
  if (cell_ < max_cells_) {
    text_.append(begin, static_cast<size_t>(end - begin));
  } else if (begin != end) {
    dropped_cell_has_text_ = true;
  }
}

void DelimitedRowReader::EndCell() {
  if (cell_ < max_cells_) ends_.push_back(text_.size());
  if (dropped_cell_has_text_) Increment(&dropped_cells_with_text_);
  dropped_cell_has_text_ = false;
  ++cell_;
  state_ = State::kCellStart;
}

void DelimitedRowReader::CountLine() { Increment(&line_); }

void DelimitedRowReader::StartRow() {
  EmptyForReuse(&text_);
  ends_.clear();
  cell_ = 0;
  state_ = State::kCellStart;
  row_line_ = line_;
  stray_quote_line_ = 0;
  stray_quote_end_line_ = 0;
  dropped_cells_with_text_ = 0;
  delivered_ = false;
}

bool DelimitedRowReader::EndRow(bool quote_unclosed) {
  EndCell();
  Increment(&rows_);
  // Every kept cell is empty exactly when none of them added a byte.
  if (text_.empty() && !quote_unclosed && dropped_cells_with_text_ == 0) {
    StartRow();
    return false;
  }
  // A huge row grew its buffer by doubling: what it does not use is given
  // back before the pages of the row are made beside it.
  if (text_.capacity() > (size_t{1} << 20) &&
      text_.capacity() - text_.size() > text_.size() / 8) {
    text_.shrink_to_fit();
  }
  row_.cells.clear();
  size_t begin = 0;
  for (size_t end : ends_) {
    row_.cells.emplace_back(text_.data() + begin, end - begin);
    begin = end;
  }
  row_.line = row_line_;
  row_.row = rows_;
  row_.quote_unclosed = quote_unclosed;
  row_.quote_line = quote_unclosed ? quote_line_ : 0;
  row_.stray_quote_line = stray_quote_line_;
  row_.stray_quote_end_line = stray_quote_end_line_;
  row_.dropped_cells_with_text = dropped_cells_with_text_;
  // text_ and ends_ stay as they are while the caller holds the views;
  // the next call starts the next row.
  delivered_ = true;
  return true;
}

bool DelimitedRowReader::Consume(std::string_view* bytes) {
  if (delivered_) StartRow();
  const char* const begin = bytes->data();
  const char* const end = begin + bytes->size();
  const char* p = begin;
  // Each step either takes bytes or moves to another state; a state that
  // cannot decide on the next byte leaves it for the state it moves to.
  while (p != end) {
    switch (state_) {
      case State::kCellStart:
        if (*p == kQuote) {
          quote_line_ = line_;
          state_ = State::kQuoted;
          ++p;
        } else {
          state_ = State::kPlain;
        }
        break;

      case State::kPlain: {
        const char* run_end = SkipTo(plain_stop_, p, end);
        Append(p, run_end);
        p = run_end;
        if (p == end) break;
        char c = *p++;
        if (c == separator_) {
          EndCell();
        } else if (c == '\r') {
          CountLine();
          state_ = State::kPlainCr;
        } else {
          CountLine();
          if (EndRow(false)) {
            bytes->remove_prefix(static_cast<size_t>(p - begin));
            return true;
          }
        }
        break;
      }

      case State::kPlainCr:
        // CR LF ends the row as one line end; a lone CR ends it too, as
        // older Mac spreadsheets wrote rows, and the byte after it starts
        // the next row.
        if (*p == '\n') ++p;
        if (EndRow(false)) {
          bytes->remove_prefix(static_cast<size_t>(p - begin));
          return true;
        }
        break;

      case State::kQuoted: {
        const char* run_end = SkipTo(kQuotedStop, p, end);
        Append(p, run_end);
        p = run_end;
        if (p == end) break;
        char c = *p++;
        if (c == kQuote) {
          state_ = State::kQuotedQuote;
        } else if (c == '\r') {
          CountLine();
          state_ = State::kQuotedCr;
        } else {
          CountLine();
          Append(p - 1, p);
        }
        break;
      }

      case State::kQuotedCr: {
        // CR LF in a cell is one LF; a lone CR stays a CR.
        const char c = *p == '\n' ? '\n' : '\r';
        if (c == '\n') ++p;
        Append(&c, &c + 1);
        state_ = State::kQuoted;
        break;
      }

      case State::kQuotedQuote:
        if (*p == kQuote) {
          Append(p, p + 1);
          ++p;
          state_ = State::kQuoted;
        } else {
          // The quote closed the cell; what follows up to the separator
          // or line end is added as it stands.
          NoteStrayQuote(*p);
          state_ = State::kPlain;
        }
        break;
    }
  }
  bytes->remove_prefix(bytes->size());
  return false;
}

void DelimitedRowReader::NoteStrayQuote(char after_closing_quote) {
  const bool ends_cell = after_closing_quote == separator_ ||
                         after_closing_quote == '\r' ||
                         after_closing_quote == '\n';
  if (ends_cell || quote_line_ == line_ || stray_quote_line_ != 0) return;
  stray_quote_line_ = quote_line_;
  stray_quote_end_line_ = line_;
}

bool DelimitedRowReader::FinishRow() {
  if (delivered_) StartRow();
  if (finished_) return false;
  finished_ = true;
  const char cr = '\r';
  bool quote_unclosed = false;
  switch (state_) {
    case State::kCellStart:
      // Nothing of a new row was read: the input ended at a line end
      // (or at its start), so there is no row to end.
      if (cell_ == 0) return false;
      break;
    case State::kPlainCr:
      break;  // the CR ended the row
    case State::kQuotedCr:
      Append(&cr, &cr + 1);
      quote_unclosed = true;
      break;
    case State::kQuoted:
      quote_unclosed = true;
      break;
    case State::kPlain:
    case State::kQuotedQuote:
      break;
  }
  return EndRow(quote_unclosed);
}

}  // namespace tangocho
