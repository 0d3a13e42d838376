#ifndef TANGOCHO_TESTS_JSON_H_
#define TANGOCHO_TESTS_JSON_H_

// Just enough JSON for the browser test to talk to Chromium: a parser for
// the messages it sends and a quoting function for the ones it receives.

#include <string>
#include <string_view>
#include <vector>

namespace tangocho_test {

class Json {
 public:
  enum class Type { kNull, kBool, kNumber, kString, kArray, kObject };

  // Parses one JSON text; throws std::runtime_error when it is not one.
  // String escapes, \u and surrogate pairs included, come out as UTF-8.
  static Json Parse(std::string_view text);

  Type type() const { return type_; }
  bool is_null() const { return type_ == Type::kNull; }

  // The value of a string, number, boolean or array; each throws
  // std::runtime_error when the value is of another type.
  const std::string& str() const;
  double number() const;
  bool boolean() const;
  const std::vector<Json>& array() const;

  // The member `key` of an object, or a null value when there is none.
  const Json& operator[](std::string_view key) const;

  // The value written back as compact JSON, for messages.
  std::string Dump() const;

 private:
  class Parser;

  Type type_ = Type::kNull;
  bool bool_ = false;
  double number_ = 0;
  std::string string_;
  std::vector<Json> items_;        // array elements or object member values
  std::vector<std::string> keys_;  // object member names, beside items_
};

// `text` as a JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);

}  // namespace tangocho_test

#endif  // TANGOCHO_TESTS_JSON_H_
