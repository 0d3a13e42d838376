#include "pages/modern_text.h"

#include "wordlist/white_space.h"

namespace tangocho {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool OpensATag(char next) {
  return (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') ||
         next == '/' || next == '!' || next == '?';
}

// A byte AppendPlainText copies as it stands.
bool IsPlainTextByte(char c) {
  return c != '<' && c != '>' && !IsWhiteSpace(c);
}

// One blank between words: none at the start of the text (`start` is
// where it began in `out`) and none after another.
void AppendBlank(size_t start, std::string* out) {
  if (out->size() > start && out->back() != ' ') out->push_back(' ');
}

}  // namespace

std::string ModernField(std::optional<std::string_view> field) {
  std::string text;
  AppendModernField(field, &text);
  return text;
}

void AppendModernField(std::optional<std::string_view> field,
                       std::string* out) {
  if (!field) return;
  const size_t start = out->size();
  out->append(Trimmed(*field));
  // The classic pages write U+FFFD, which Shift_JIS does not hold, as its
  // reference; a list may hold it so too (one made from a classic site).
  // UTF-8 holds the character itself.
  // In one pass over the text, moving each byte once: a replace per
  // reference would move the rest of the field each time.
  static constexpr std::string_view kReference = "&#65533;";
  static constexpr std::string_view kCharacter = "\uFFFD";
  std::string& text = *out;
  size_t from = text.find(kReference, start);
  if (from == std::string::npos) return;
  size_t to = from;
  while (from < text.size()) {
    if (text.compare(from, kReference.size(), kReference) == 0) {
      text.replace(to, kCharacter.size(), kCharacter);
      to += kCharacter.size();
      from += kReference.size();
    } else {
      text[to++] = text[from++];
    }
  }
  text.resize(to);
}

std::string PlainText(std::string_view markup) {
  std::string text;
  AppendPlainText(markup, &text);
  return text;
}

void AppendPlainText(std::string_view markup, std::string* out) {
  const size_t start = out->size();
  std::string& text = *out;
  for (size_t i = 0; i < markup.size(); ++i) {
    const char c = markup[i];
    if (c == '<') {
      const size_t close = markup.find('>', i + 1);
      // A '<' opens a tag, as browsers read it, only before a letter, '/',
      // '!' or '?'; any other is text.
      if (close != std::string_view::npos && i + 1 < markup.size() &&
          OpensATag(markup[i + 1])) {
        if (markup.substr(i, 3) == "<br" || markup.substr(i, 3) == "<BR") {
          AppendBlank(start, &text);
        }
        i = close;
        continue;
      }
      text += "&lt;";
    } else if (c == '>') {
      text += "&gt;";
    } else if (IsWhiteSpace(c)) {
      AppendBlank(start, &text);
    } else {
      // Text, most of a field, in one append up to the next byte that
      // needs a look.
      size_t end = i + 1;
      while (end < markup.size() && IsPlainTextByte(markup[end])) ++end;
      text.append(markup.substr(i, end - i));
      i = end - 1;
    }
  }
  if (text.size() > start && text.back() == ' ') text.pop_back();
}

std::string EscapedText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped.push_back(c);
    }
  }
  return escaped;
}

}  // namespace tangocho
