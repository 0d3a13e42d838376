#include "wordlist/sheet_format.h"

#include <utility>

namespace tangocho {

bool LeavesShapeToGuess(const ListFormat& format) {
  if (!format.guess_shape || format.syntax == ListSyntax::kSlash) return false;
  const bool columns_told = format.auto_number || format.columns;
  return !(format.header_told && columns_told);
}

ShapeTold ToldShape(const ListFormat& format) {
  ShapeTold told;
  if (format.header_told) told.header = format.header;
  told.auto_number = format.auto_number;
  told.columns = format.columns;
  return told;
}

ListFormat FormatOfShape(ListFormat format, const SheetShape& shape) {
  format.header = shape.header;
  // Columns the user told stay as told, so what is said of them names
  // the option that told them.
  if (!format.auto_number && !format.columns) format.columns = shape.columns;
  return format;
}

}  // namespace tangocho
