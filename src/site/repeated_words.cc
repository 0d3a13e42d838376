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

// For each entry of `hashes` (in list order) among those counted (the
// page owners where `owners` covers the list, else all): whether another
// counted entry has the same hash.
std::vector<bool> SharedHashes(const PageOwners& owners,
                               const std::vector<uint64_t>& hashes) {
  const bool by_owners = owners.size() == hashes.size();
  auto counted = [&](size_t k) { return !by_owners || owners.Owns(k); };
  std::vector<uint64_t> sorted;
  sorted.reserve(hashes.size());
  for (size_t k = 0; k < hashes.size(); ++k) {
    if (counted(k)) sorted.push_back(hashes[k]);
  }
  std::sort(sorted.begin(), sorted.end());
  std::vector<bool> shared(hashes.size(), false);
  for (size_t k = 0; k < hashes.size(); ++k) {
    if (!counted(k)) continue;
    // The first of its hash: another follows it where one is shared.
    const auto first = std::lower_bound(sorted.begin(), sorted.end(), hashes[k]);
    shared[k] = first + 1 != sorted.end() && *(first + 1) == hashes[k];
  }
  return shared;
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
  const std::vector<bool> words = SharedHashes(owners, words_);
  std::vector<uint64_t>().swap(words_);
  const std::vector<bool> labelled_words =
      SharedHashes(owners, labelled_words_);
  std::vector<uint64_t>().swap(labelled_words_);
  key_fields_.resize(words.size());
  for (size_t k = 0; k < words.size(); ++k) {
    if (!words[k]) {
      key_fields_[k] = KeyFields::kWord;
    } else if (!labelled_words[k]) {
      key_fields_[k] = KeyFields::kWordLabel;
    } else {
      key_fields_[k] = KeyFields::kWordLabelAnswer;
    }
  }
}

KeyFields RepeatedWords::KeyFieldsAt(size_t k) const {
  return k < key_fields_.size() ? key_fields_[k] : KeyFields::kWordLabelAnswer;
}

}  // namespace tangocho
