#ifndef TANGOCHO_SITE_SHEET_GUESS_H_
#define TANGOCHO_SITE_SHEET_GUESS_H_

#include <optional>

#include "platform/word_list_opener.h"
#include "site/site_options.h"
#include "site/site_reporter.h"
#include "wordlist/sheet_look.h"
#include "wordlist/sheet_shape.h"

namespace tangocho {

// The shape of a sheet, decided from a look at its rows.
struct GuessedShape {
  SheetLook look;
  SheetShape shape;
};

// Reads the list once more, before the number pass, for what the user
// left untold of its shape (LeavesShapeToGuess), and decides it. nullopt
// when the list could not be opened or read, which is told to `reporter`.
std::optional<GuessedShape> GuessSheetShape(WordListOpener& list,
                                            const SiteOptions& options,
                                            SiteReporter& reporter);

}  // namespace tangocho

#endif  // TANGOCHO_SITE_SHEET_GUESS_H_
