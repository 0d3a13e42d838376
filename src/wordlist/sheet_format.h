#ifndef TANGOCHO_WORDLIST_SHEET_FORMAT_H_
#define TANGOCHO_WORDLIST_SHEET_FORMAT_H_

#include "wordlist/list_format.h"
#include "wordlist/sheet_shape.h"

namespace tangocho {

// Whether a list read in `format` has a part of its shape to guess: a CSV
// or TSV list of a run that guesses, whose header or columns the user
// left untold. A slash list is never guessed at.
bool LeavesShapeToGuess(const ListFormat& format);

// What `format` tells of the shape, as DecideSheetShape takes it.
ShapeTold ToldShape(const ListFormat& format);

// `format` with the shape decided: its header, and its columns where
// they were not told.
ListFormat FormatOfShape(ListFormat format, const SheetShape& shape);

}  // namespace tangocho

#endif  // TANGOCHO_WORDLIST_SHEET_FORMAT_H_
