#ifndef TANGOCHO_SITE_REPEATED_WORDS_H_
#define TANGOCHO_SITE_REPEATED_WORDS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/page_owners.h"
#include "pages/drill_attributes.h"
#include "wordlist/list_entry.h"

namespace tangocho {

// Which entries of a list share their word, or their word and label, as
// the drill's scripts compare them (pages/key_text.h): the number pass
// hands it every entry, and the page pass asks it how far each entry's
// key must go to tell it from every other entry with a page. It keeps two
// 64-bit hashes an entry, whatever the entries hold.
class RepeatedWords : public EntrySink {
 public:
  // The number pass's entries, in list order.
  void OnEntry(const ListEntry& entry) override;

  // Keeps only the entries whose pages stand (one for each number): the
  // other entries are on no page to be told apart from. Once, after the
  // number pass.
  void KeepPageOwners(const PageOwners& owners);

  // The fields the key of the entry of `word_text` and `label_text`
  // (plain text, as the pages write them) is made of: the word where no
  // other entry has it, else the word and the label where no other entry
  // has both, else all three.
  KeyFields KeyFieldsOf(std::string_view word_text,
                        std::string_view label_text) const;

 private:
  // Each entry's hashes: of its word, and of its word and label.
  std::vector<uint64_t> words_;
  std::vector<uint64_t> labelled_words_;
  // The entry's fields as the pages have them, made anew for every entry.
  std::string field_;
  std::string word_text_;
  std::string label_text_;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_REPEATED_WORDS_H_
