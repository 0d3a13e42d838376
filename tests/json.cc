/*
 * Reads one JSON text by recursive descent into a tree of Json values, and writes such a tree back
 * as compact text. Parse gives the text to a Parser, whose one cursor, pos_, only moves forward;
 * Value calls itself for nested arrays and objects, and syntax errors leave through Fail as
 * exceptions. The typed accessors check type_ first and put the value's Dump in their error. Dump
 * relies on JsonQuote for strings and member names.
 */
#include "json.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace tangocho_test {

// Holds a view, not a copy, so the text must outlive the parser. Nothing resets the cursor, so
// each parser reads one document.
class Json::Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Json Document() {
    Json value = Value();
    SkipSpace();
    if (pos_ != text_.size()) Fail("text after the value");
    return value;
  }

 private:
  // The quoted excerpt is the first 200 bytes of the text, not the bytes around pos_.
  [[noreturn]] void Fail(const char* what) const {
    throw std::runtime_error(std::string("bad JSON (") + what + ") at byte " +
                             std::to_string(pos_) + ": " +
                             std::string(text_.substr(0, 200)));
  }

  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' ||
            text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  // Skips white space even when it returns false, so the cursor may move either way.
  bool Take(char c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void Expect(char c) {
    if (!Take(c)) Fail("unexpected byte");
  }

  // Compares a prefix only and skips no space: "trueish" matches "true", and the caller meets
  // "ish" next.
  bool TakeWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  Json Value() {
    SkipSpace();
    if (pos_ >= text_.size()) Fail("missing value");
    Json value;
    char c = text_[pos_];
    if (c == '{') {
      value.type_ = Type::kObject;
      ++pos_;
      // The loop below needs at least one member, so an empty object ends here. After a comma
      // another member must follow, so {"a":1,} fails in String.
      if (Take('}')) return value;
      do {
        SkipSpace();
        // Name and value are pushed in turn, which keeps keys_[i] beside items_[i]. Duplicate
        // names are all kept.
        value.keys_.push_back(String());
        Expect(':');
        value.items_.push_back(Value());
      } while (Take(','));
      Expect('}');
    } else if (c == '[') {
      value.type_ = Type::kArray;
      ++pos_;
      if (Take(']')) return value;
      do {
        value.items_.push_back(Value());
      } while (Take(','));
      Expect(']');
    } else if (c == '"') {
      value.type_ = Type::kString;
      value.string_ = String();
    } else if (TakeWord("true") || TakeWord("false")) {
      value.type_ = Type::kBool;
      // c was read before TakeWord moved the cursor, so it still holds the word's first letter.
      value.bool_ = c == 't';
    } else if (TakeWord("null")) {
      value.type_ = Type::kNull;
    } else {
      value.type_ = Type::kNumber;
      // Whatever matched no earlier branch is tried as a number. One out of double's range, such
      // as 1e999, fails too.
      auto [end, error] = std::from_chars(
          text_.data() + pos_, text_.data() + text_.size(), value.number_);
      if (error != std::errc()) Fail("bad number");
      pos_ = static_cast<size_t>(end - text_.data());
    }
    return value;
  }

  unsigned Hex4() {
    if (pos_ + 4 > text_.size()) Fail("short \\u escape");
    unsigned value = 0;
    auto [end, error] = std::from_chars(text_.data() + pos_,
                                        text_.data() + pos_ + 4, value, 16);
    // from_chars stops quietly at the first byte that is no hex digit, so "00g1" gives no error,
    // only an early end.
    if (error != std::errc() || end != text_.data() + pos_ + 4) {
      Fail("bad \\u escape");
    }
    pos_ += 4;
    return value;
  }

  // Example: U+00E9 takes the two-byte branch and becomes C3 A9.
  static void AppendUtf8(unsigned code, std::string* out) {
    if (code < 0x80) {
      out->push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out->push_back(static_cast<char>(0xC0 | (code >> 6)));
      out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out->push_back(static_cast<char>(0xE0 | (code >> 12)));
      out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out->push_back(static_cast<char>(0xF0 | (code >> 18)));
      out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }

  // Skips no space: the cursor must already be on the opening quote.
  std::string String() {
    if (pos_ >= text_.size() || text_[pos_] != '"') Fail("expected a string");
    ++pos_;
    std::string out;
    for (;;) {
      if (pos_ >= text_.size()) Fail("unterminated string");
      char c = text_[pos_++];
      if (c == '"') return out;
      if (c != '\\') {
        out.push_back(c);
        continue;
      }
      if (pos_ >= text_.size()) Fail("unterminated escape");
      char e = text_[pos_++];
      switch (e) {
        case 'b':
          out.push_back('\b');
          break;
        case 'f':
          out.push_back('\f');
          break;
        case 'n':
          out.push_back('\n');
          break;
        case 'r':
          out.push_back('\r');
          break;
        case 't':
          out.push_back('\t');
          break;
        case 'u': {
          unsigned code = Hex4();
          if (code >= 0xD800 && code < 0xDC00 && TakeWord("\\u")) {
            unsigned low = Hex4();
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(code, &out);
          break;
        }
        default:
          out.push_back(e);
          break;  // '"', '\\' and '/'
      }
    }
  }

  std::string_view text_;
  // Next unread byte; at most text_.size().
  size_t pos_ = 0;
};

Json Json::Parse(std::string_view text) { return Parser(text).Document(); }

const std::string& Json::str() const {
  if (type_ != Type::kString)
    throw std::runtime_error("not a string: " + Dump());
  return string_;
}

double Json::number() const {
  if (type_ != Type::kNumber)
    throw std::runtime_error("not a number: " + Dump());
  return number_;
}

bool Json::boolean() const {
  if (type_ != Type::kBool)
    throw std::runtime_error("not a boolean: " + Dump());
  return bool_;
}

const std::vector<Json>& Json::array() const {
  if (type_ != Type::kArray)
    throw std::runtime_error("not an array: " + Dump());
  return items_;
}

// Values other than objects have no keys_ and so give null, which lets lookups be chained through
// absent members. The first of duplicate names wins.
const Json& Json::operator[](std::string_view key) const {
  // Static, so the returned reference stays valid after the call.
  static const Json kNull;
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return items_[i];
  }
  return kNull;
}

std::string Json::Dump() const {
  switch (type_) {
    case Type::kNull:
      return "null";
    case Type::kBool:
      return bool_ ? "true" : "false";
    case Type::kNumber: {
      char text[32];
      // 17 significant digits let a finite double read back unchanged, though 0.1 shows as
      // 0.10000000000000001.
      std::snprintf(text, sizeof text, "%.17g", number_);
      return text;
    }
    case Type::kString:
      return JsonQuote(string_);
    case Type::kArray:
    case Type::kObject: {
      bool object = type_ == Type::kObject;
      std::string out(object ? "{" : "[");
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) out += ',';
        if (object) out += JsonQuote(keys_[i]) + ':';
        out += items_[i].Dump();
      }
      return out + (object ? "}" : "]");
    }
  }
  return "null";
}

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      out += escape;
    } else {
      // UTF-8 bytes pass unchanged; without the unsigned cast above, a signed char would make them
      // negative and escape them.
      out += c;
    }
  }
  return out + '"';
}

}  // namespace tangocho_test
