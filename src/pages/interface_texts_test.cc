#include "pages/interface_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tangocho {
namespace {

// The `{name}`s of `text`, in order of name.
std::multiset<std::string> Placeholders(std::string_view text) {
  std::multiset<std::string> names;
  for (size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    names.emplace(text.substr(open + 1, close - open - 1));
  }
  return names;
}

bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The runs of ASCII letters of `text` outside its placeholders.
std::vector<std::string> AsciiWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool in_placeholder = false;
  for (char c : text) {
    if (c == '{') in_placeholder = true;
    if (!in_placeholder && IsAsciiLetter(c)) {
      word += c;
      continue;
    }
    if (c == '}') in_placeholder = false;
    if (!word.empty()) words.push_back(word);
    word.clear();
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// A key's name, which a page may show in any language: Space, Enter, Esc
// and the letter keys.
bool IsKeyName(const std::string& word) {
  return word == "Space" || word == "Enter" || word == "Esc" ||
         (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z');
}

bool IsScriptName(std::string_view key) {
  if (key.empty() || !IsAsciiLetter(key[0])) return false;
  for (char c : key) {
    if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

TEST(InterfaceTextsTest, EveryTextStandsInBothLanguages) {
  std::set<std::string_view> keys;
  for (const InterfaceText& text : kInterfaceTexts) {
    SCOPED_TRACE(text.key);
    EXPECT_TRUE(IsScriptName(text.key));
    EXPECT_TRUE(keys.insert(text.key).second) << "a key stands twice";
    EXPECT_FALSE(text.english.empty());
    EXPECT_FALSE(text.japanese.empty());
    // A translation keeps every number the text is given.
    EXPECT_EQ(Placeholders(text.japanese), Placeholders(text.english));
    for (std::string_view shown : {text.english, text.japanese}) {
      EXPECT_EQ(shown.find_first_of("<&\""), std::string_view::npos)
          << "not plain: " << shown;
      for (char c : shown) {
        EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "not plain: " << shown;
      }
    }
    for (const std::string& word : AsciiWords(text.japanese)) {
      EXPECT_TRUE(IsKeyName(word)) << "English in the Japanese: " << word;
    }
  }
}

}  // namespace
}  // namespace tangocho
