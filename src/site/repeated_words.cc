#include "site/repeated_words.h"

#include <algorithm>
#include <optional>

#include "pages/key_text.h"
#include "pages/modern_text.h"
#include "wordlist/reused_buffer.h"

namespace tangocho {

namespace {

// The hash of the word, and of the word and label joined.
struct KeyHashes {
  uint64_t word;
  uint64_t labelled_word;
};

KeyHashes HashesOf(std::string_view word_text, std::string_view label_text) {
  const uint64_t word = KeyTextHash(word_text);
  return {word, KeyTextHash(label_text, KeyTextHashJoin(word))};
}

// How many of `sorted` are `hash`.
size_t CountOf(const std::vector<uint64_t>& sorted, uint64_t hash) {
  const auto [first, last] =
      std::equal_range(sorted.begin(), sorted.end(), hash);
  return static_cast<size_t>(last - first);
}

// Keeps the hashes at the positions `owners` owns, sorted.
void KeepOwned(const PageOwners& owners, std::vector<uint64_t>* hashes) {
  if (owners.size() == hashes->size()) {
    size_t kept = 0;
    for (size_t k = 0; k < hashes->size(); ++k) {
      if (owners.Owns(k)) (*hashes)[kept++] = (*hashes)[k];
    }
    hashes->resize(kept);
  }
  std::sort(hashes->begin(), hashes->end());
}

}  // namespace

void RepeatedWords::OnEntry(const ListEntry& entry) {
  // The text the page pass writes into the attributes: the field as the
  // pages show it, then as plain text.
  auto plain = [this](std::optional<std::string_view> field,
                      std::string* text) {
    EmptyForReuse(&field_);
    AppendModernField(field, &field_);
    EmptyForReuse(text);
    AppendPlainText(field_, text);
  };
  plain(entry.fields.word, &word_text_);
  plain(entry.fields.label, &label_text_);
  const KeyHashes hashes = HashesOf(word_text_, label_text_);
  words_.push_back(hashes.word);
  labelled_words_.push_back(hashes.labelled_word);
}

void RepeatedWords::KeepPageOwners(const PageOwners& owners) {
  KeepOwned(owners, &words_);
  KeepOwned(owners, &labelled_words_);
}

KeyFields RepeatedWords::KeyFieldsOf(std::string_view word_text,
                                     std::string_view label_text) const {
  const KeyHashes hashes = HashesOf(word_text, label_text);
  if (CountOf(words_, hashes.word) <= 1) return KeyFields::kWord;
  if (CountOf(labelled_words_, hashes.labelled_word) <= 1) {
    return KeyFields::kWordLabel;
  }
  return KeyFields::kWordLabelAnswer;
}

}  // namespace tangocho
