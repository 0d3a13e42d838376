#include "wordlist/field_splitter.h"

#include "wordlist/entry_number.h"

namespace tangocho {

namespace {

// Walks the fields of one line's text from left to right.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view text) : text_(text) {}

  // The next field, or nullopt once the text has run out. A field ends at
  // the next slash (which is consumed) or at the end of the text.
  std::optional<std::string_view> Next() {
    while (pos_ < text_.size() && text_[pos_] == '/') ++pos_;
    if (pos_ == text_.size()) return std::nullopt;
    size_t end = text_.find('/', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view field = text_.substr(pos_, end - pos_);
    pos_ = end == text_.size() ? end : end + 1;
    return field;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

WordEntry SplitLine(std::string_view text) {
  FieldCursor cursor(text);
  WordEntry entry;
  entry.number = EntryNumberOf(cursor.Next());
  entry.word = cursor.Next();
  entry.answer = cursor.Next();
  entry.label = cursor.Next();
  return entry;
}

std::optional<std::string_view> FirstField(std::string_view text) {
  return FieldCursor(text).Next();
}

}  // namespace tangocho
