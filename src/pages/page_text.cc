#include "pages/page_text.h"

#include <cstdio>

#include "pages/text_constants.h"

namespace tangocho {

void AppendText(std::string_view text, std::string* out) {
  for (;;) {
    size_t lf = text.find('\n');
    if (lf == std::string_view::npos) break;
    out->append(text.data(), lf);
    out->append("\r\n");
    text.remove_prefix(lf + 1);
  }
  out->append(text);
}

void AppendField(std::optional<std::string_view> field, std::string* out) {
  AppendText(field ? *field : std::string_view("(null)"), out);
}

std::string EntryNumberText(int32_t number) {
  char text[16];
  int n = std::snprintf(text, sizeof text, "%03d", static_cast<int>(number));
  return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

PageName MakePageName(const char* format, int32_t number) {
  PageName name{};
  (void)std::snprintf(name.data(), name.size(), format,
                      static_cast<int>(number));  // always fits
  return name;
}

namespace {

// Appends the value of the placeholder `key`; false when `key` names none.
bool AppendPlaceholder(std::string_view key, const PageValues& values,
                       std::string* out) {
  if (key == "title") {
    out->append(kProductTitle);
  } else if (key == "version") {
    out->append(kVersionText);
  } else if (key == "credit") {
    out->append(kCreditComment);
  } else if (key == "number") {
    out->append(values.number);
  } else if (key == "next") {
    out->append(values.next);
  } else if (key == "word") {
    AppendField(values.word, out);
  } else if (key == "answer") {
    AppendField(values.answer, out);
  } else if (key == "label") {
    AppendField(values.label, out);
  } else {
    return false;
  }
  return true;
}

void RenderLine(std::string_view line, const PageValues& values,
                std::string* out) {
  for (;;) {
    size_t open = line.find('{');
    size_t close = open == std::string_view::npos ? open : line.find('}', open);
    if (close == std::string_view::npos) break;
    out->append(line.substr(0, open));
    std::string_view key = line.substr(open + 1, close - open - 1);
    if (!AppendPlaceholder(key, values, out)) {
      out->append(line.substr(open, close - open + 1));
    }
    line.remove_prefix(close + 1);
  }
  out->append(line);
  out->append("\r\n");
}

}  // namespace

void RenderTemplate(std::span<const std::string_view> lines,
                    const PageValues& values, std::string* out) {
  for (std::string_view line : lines) RenderLine(line, values, out);
}

}  // namespace tangocho
