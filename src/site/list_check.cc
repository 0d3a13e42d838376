#include "site/list_check.h"

namespace tangocho {

namespace {

// True when a Ctrl-Z that ended the list had more of the file after it.
// The reader saw the rest of the block the Ctrl-Z stood in; a Ctrl-Z at
// the very end of a block takes one more byte to tell.
bool BytesAfterCtrlZ(const EntryReader& reader, ByteSource& source) {
  if (!reader.ctrl_z()) return false;
  if (reader.ctrl_z()->bytes_after) return true;
  char byte;
  return source.Read(&byte, 1) > 0;
}

}  // namespace

ListCheck::ListCheck(ListEncoding encoding, const ListFormat& format,
                     FieldText pages_text)
    : checker_(encoding) {
  if (pages_text != FieldText::kShiftJis &&
      format.syntax == ListSyntax::kSlash) {
    own_reader_.emplace(encoding, format);
  }
}

void ListCheck::OnRawBytes(std::string_view raw) {
  checker_.OnRawBytes(raw);
  // Nothing is read past a Ctrl-Z, as the pages' reader reads nothing.
  if (own_reader_ && !own_reader_->ended()) own_reader_->Feed(raw, *this);
}

void ListCheck::ExpectEntries(size_t count) {
  checker_.ExpectEntries(count);
  if (own_reader_) own_numbers_.reserve(count);
}

void ListCheck::OnPagesEntry(const ListEntry& entry) {
  if (!own_reader_) checker_.OnEntry(entry);
}

void ListCheck::OnEntry(const ListEntry& entry) {
  own_numbers_.push_back(entry.fields.number);
  checker_.OnEntry(entry);
}

ListWarnings ListCheck::Finish(const EntryReader& pages_reader,
                               ByteSource& source,
                               const NumberList& pages_numbers,
                               const NumberList& list_numbers, bool classic) {
  if (own_reader_) own_reader_->Finish(*this);
  const EntryReader& reader = own_reader_ ? *own_reader_ : pages_reader;
  return checker_.Finish({reader, BytesAfterCtrlZ(reader, source),
                          own_reader_ ? own_numbers_ : pages_numbers,
                          list_numbers, /*next_walk=*/classic,
                          /*fields_show_null=*/classic});
}

size_t CheckedSource::Read(char* buffer, size_t capacity) {
  const size_t n = source_.Read(buffer, capacity);
  if (check_) check_->OnRawBytes({buffer, n});
  return n;
}

}  // namespace tangocho
