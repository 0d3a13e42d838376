/*
 * Opens the list for a look at its rows and decides the sheet's shape from them, reporting any
 * failure; the source is released on return, before the caller opens the list again.
 */
#include "site/sheet_guess.h"

#include <memory>

#include "wordlist/sheet_format.h"

namespace tangocho {

std::optional<GuessedShape> GuessSheetShape(WordListOpener& list,
                                            const SiteOptions& options,
                                            SiteReporter& reporter) {
  const std::unique_ptr<ByteSource> source = list.Open();
  if (!source) {
    reporter.CannotOpenList(list.error());
    return std::nullopt;
  }
  GuessedShape guessed;
  guessed.look =
      LookAtSheet(*source, options.encoding, options.format.syntax);
  // Rows from a partial read never reach the decision.
  if (!guessed.look.read_whole) {
    reporter.CannotReadList(source->error());
    return std::nullopt;
  }
  guessed.shape =
      DecideSheetShape(guessed.look.rows, ToldShape(options.format));
  return guessed;
}

}  // namespace tangocho
