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
// key must go to tell it from every other entry with a page. The number
// pass keeps two 64-bit hashes an entry; once it is over, they are
// settled into a byte an entry, so the page pass neither keeps them nor
// makes the entries' plain text into hashes a second time.
class RepeatedWords : public EntrySink {
 public:
  // The number pass's entries, in list order.
  void OnEntry(const ListEntry& entry) override;

  // Settles every entry's key, telling it only from the entries whose
  // pages stand (one for each number): the other entries are on no page
  // to be told apart from. Once, after the number pass.
  void KeepPageOwners(const PageOwners& owners);

  // The fields the key of the number pass's entry at list position `k`
  // is made of: the word where no other entry has it, else the word and
  // the label where no other entry has both, else all three (also for a
  // position the number pass did not reach).
  KeyFields KeyFieldsAt(size_t k) const;

 private:
  // Each entry's hashes, in list order, until KeepPageOwners: of its word,
  // and of its word and label.
  std::vector<uint64_t> words_;
  std::vector<uint64_t> labelled_words_;
  std::vector<KeyFields> key_fields_;  // in list order, once settled
  // The entry's fields as the pages have them, made anew for every entry.
  std::string field_;
  std::string word_text_;
  std::string label_text_;
};

}  // namespace tangocho

#endif  // TANGOCHO_SITE_REPEATED_WORDS_H_
