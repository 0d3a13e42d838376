/*
 * Turns word-list fields and fixed template lines into the bytes of a classic page. A PageTemplate
 * is cut once, when constructed, into runs of fixed text, each ending at a slot for a per-page
 * value; Render then appends run and value in turn. RenderedSize makes the same walk beforehand to
 * size the buffer, so a new slot needs a matching case in both switches.
 */
#include "pages/page_text.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "pages/text_constants.h"

namespace tangocho {

void AppendText(std::string_view text, std::string* out) {
  for (;;) {
    size_t lf = text.find('\n');
    if (lf == std::string_view::npos) break;
    out->append(text.data(), lf);
    out->append("\r\n");
    // The search goes on after the LF, so a CR already before it is kept and "a\r\n" ends in two
    // CRs and an LF.
    text.remove_prefix(lf + 1);
  }
  out->append(text);
}

void AppendField(std::optional<std::string_view> field, std::string* out) {
  AppendText(field ? *field : std::string_view("(null)"), out);
}

// `format` must hold exactly one int conversion, as the number is its only argument.
PageName MakePageName(const char* format, int32_t number) {
  PageName name{};
  (void)std::snprintf(name.data(), name.size(), format,
                      static_cast<int>(number));  // always fits
  return name;
}

namespace {

// The text of a placeholder that is the same on every page, or nullopt.
std::optional<std::string_view> FixedText(std::string_view key) {
  if (key == "product_title") return kProductTitle;
  if (key == "version") return kVersionText;
  if (key == "credit") return kCreditComment;
  return std::nullopt;
}

}  // namespace

PageTemplate::PageTemplate(
    std::initializer_list<std::span<const std::string_view>> parts) {
  std::string text;
  for (std::span<const std::string_view> lines : parts) {
    for (std::string_view line : lines) AddLine(line, &text);
  }
  // The text after the last per-page placeholder closes the list, so there is at least one piece
  // and only the last has kEnd.
  pieces_.push_back({std::move(text), Slot::kEnd});
}

std::optional<PageTemplate::Slot> PageTemplate::SlotNamed(
    std::string_view key) {
  if (key == "number") return Slot::kNumber;
  if (key == "word") return Slot::kWord;
  if (key == "answer") return Slot::kAnswer;
  if (key == "label") return Slot::kLabel;
  if (key == "next") return Slot::kNext;
  return std::nullopt;
}

// Adds `line` and its line end to the fixed `text`; a per-page placeholder
// closes the text into a piece and starts a new one.
void PageTemplate::AddLine(std::string_view line, std::string* text) {
  for (;;) {
    size_t open = line.find('{');
    // With no '{', `close` takes the npos of `open`, so the one test below ends the loop whichever
    // brace is missing.
    size_t close = open == std::string_view::npos ? open : line.find('}', open);
    if (close == std::string_view::npos) break;
    text->append(line.substr(0, open));
    std::string_view key = line.substr(open + 1, close - open - 1);
    if (std::optional<std::string_view> fixed = FixedText(key)) {
      // Fixed texts are copied without a further scan, so braces inside one would stand as they
      // are.
      text->append(*fixed);
    } else if (std::optional<Slot> slot = SlotNamed(key)) {
      pieces_.push_back({std::move(*text), *slot});
      // A moved-from string has no promised content, so it is cleared before the next run is
      // gathered.
      text->clear();
    } else {
      // The key runs from the first '{' to the next '}', so "{a{word}" is one unknown key and is
      // copied whole.
      text->append(line.substr(open, close - open + 1));
    }
    line.remove_prefix(close + 1);
  }
  text->append(line);
  text->append("\r\n");
}

namespace {

// The bytes AppendField appends.
size_t FieldSize(std::optional<std::string_view> field) {
  std::string_view text = field ? *field : std::string_view("(null)");
  // AppendText puts a CR before each LF, so each LF counts twice: "w\n" comes to 3 bytes.
  return text.size() +
         static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

size_t PageTemplate::RenderedSize(const PageValues& values) const {
  size_t size = 0;
  for (const Piece& piece : pieces_) {
    size += piece.text.size();
    switch (piece.slot) {
      case Slot::kEnd:
        break;
      case Slot::kNumber:
        // The number and the next link are appended as they stand, without AppendText, so their
        // plain size is right.
        size += values.number.size();
        break;
      case Slot::kWord:
        size += FieldSize(values.word);
        break;
      case Slot::kAnswer:
        size += FieldSize(values.answer);
        break;
      case Slot::kLabel:
        size += FieldSize(values.label);
        break;
      case Slot::kNext:
        size += values.next.size();
        break;
    }
  }
  return size;
}

void PageTemplate::Render(const PageValues& values, std::string* out) const {
  // One allocation for the whole page: grown by doubling, a page of a
  // huge field would hold half as much again, and twice that while moving.
  out->reserve(out->size() + RenderedSize(values));
  for (const Piece& piece : pieces_) {
    out->append(piece.text);
    switch (piece.slot) {
      case Slot::kEnd:
        break;
      case Slot::kNumber:
        out->append(values.number);
        break;
      case Slot::kWord:
        AppendField(values.word, out);
        break;
      case Slot::kAnswer:
        AppendField(values.answer, out);
        break;
      case Slot::kLabel:
        AppendField(values.label, out);
        break;
      case Slot::kNext:
        out->append(values.next);
        break;
    }
  }
}

}  // namespace tangocho
