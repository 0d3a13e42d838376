#include "pages/modern_pages.h"

namespace tangocho {

namespace {

// ` lang="xx"`, or nothing where the language is not known.
void AppendLang(const std::optional<std::string>& tag, std::string* out) {
  if (!tag) return;
  out->append(" lang=\"").append(*tag).append("\"");
}

// "30 entries", "1 entry".
void AppendCount(size_t count, std::string* out) {
  out->append(std::to_string(count)).append(count == 1 ? " entry" : " entries");
}

// Everything up to and with <body>: the same for every page but the
// title and the body's class (idx, card or sheet).
void AppendHead(std::string_view title_before, std::string_view title,
                std::string_view kind, std::string* out) {
  out->append(
      "<!doctype html>\n"
      "<html lang=\"en\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\n"
      "<title>");
  out->append(title_before).append(title);
  out->append(
      "</title>\n"
      "<link rel=\"stylesheet\" href=\"style.css\">\n"
      "<script src=\"drill.js\" defer></script>\n"
      "</head>\n"
      "<body class=\"");
  out->append(kind).append("\">\n");
}

constexpr std::string_view kPageTail =
    "</body>\n"
    "</html>\n";

void AppendSheetHead(const ModernSite& site, std::string_view page_title,
                     std::string_view line, std::string_view links,
                     std::string* out) {
  std::string before(page_title);
  before += " \xE2\x80\x94 ";
  AppendHead(before, site.title, "sheet", out);
  out->append("<header>\n<h1>").append(site.title).append("</h1>\n");
  out->append(line);
  out->append("\n<nav>").append(links).append(
      "</nav>\n"
      "</header>\n"
      "<main>\n"
      "<table>\n"
      "<thead>\n"
      "<tr><th scope=\"col\">No.</th><th scope=\"col\">Word</th>"
      "<th scope=\"col\">Answer</th><th scope=\"col\">Label</th></tr>\n"
      "</thead>\n"
      "<tbody>\n");
}

void AppendCell(const std::optional<std::string>& lang, std::string_view text,
                std::string* out) {
  out->append("<td");
  AppendLang(lang, out);
  out->append(">").append(text).append("</td>");
}

}  // namespace

std::string ModernPageName(std::string_view number) {
  std::string name = "word-";
  name.append(number).append(".html");
  return name;
}

void RenderModernWordPage(const ModernSite& site, const ModernEntry& entry,
                          const std::optional<std::string>& prev,
                          const std::optional<std::string>& next,
                          std::string* out) {
  std::string before = entry.number;
  before.append(" ").append(entry.word_text).append(" \xE2\x80\x94 ");
  AppendHead(before, site.title, "card", out);
  out->append(
      "<header><a href=\"index.html\">Index</a></header>\n"
      "<main>\n"
      "<p>");
  out->append(entry.number).append(" <small");
  AppendLang(site.label_lang, out);
  out->append(">").append(entry.label).append("</small></p>\n<h1");
  AppendLang(site.word_lang, out);
  out->append(">").append(entry.word).append(
      "</h1>\n"
      "<details>\n"
      "<summary>Answer</summary>\n"
      "<div class=\"ans\"");
  AppendLang(site.answer_lang, out);
  out->append(">").append(entry.answer).append(
      "</div>\n"
      "</details>\n"
      "</main>\n"
      "<nav>\n");
  if (prev) {
    out->append("<a rel=\"prev\" href=\"")
        .append(ModernPageName(*prev))
        .append("\">Prev</a>\n");
  }
  if (next) {
    out->append("<a rel=\"next\" href=\"")
        .append(ModernPageName(*next))
        .append("\">Next</a>\n");
  }
  out->append("</nav>\n").append(kPageTail);
}

void RenderModernIndexHead(const ModernSite& site, std::string* out) {
  AppendHead("", site.title, "idx", out);
  out->append("<header>\n<h1>").append(site.title).append("</h1>\n<p>");
  AppendCount(site.pages, out);
  out->append(
      "</p>\n"
      "<nav><a href=\"print.html\">Print</a> "
      "<a href=\"test.html\">Test sheet</a></nav>\n"
      "</header>\n"
      "<main>\n"
      "<ul>\n");
}

void RenderModernIndexRow(const ModernSite& site, const ModernEntry& entry,
                          std::string* out) {
  out->append("<li><a href=\"")
      .append(ModernPageName(entry.number))
      .append("\">")
      .append(entry.number)
      .append(" <b");
  AppendLang(site.word_lang, out);
  out->append(">").append(entry.word_text).append("</b> <small");
  AppendLang(site.label_lang, out);
  out->append(">").append(entry.label_text).append("</small></a></li>\n");
}

void RenderModernIndexTail(std::string* out) {
  out->append("</ul>\n</main>\n").append(kPageTail);
}

void RenderHandoutHead(const ModernSite& site, std::string* out) {
  std::string line = "<p>";
  AppendCount(site.pages, &line);
  line += "</p>";
  AppendSheetHead(site, "Print", line,
                  "<a href=\"index.html\">Index</a> "
                  "<a href=\"test.html\">Test sheet</a>",
                  out);
}

void RenderHandoutRow(const ModernSite& site, const ModernEntry& entry,
                      std::string* out) {
  out->append("<tr><td>").append(entry.number).append("</td>");
  AppendCell(site.word_lang, entry.word, out);
  AppendCell(site.answer_lang, entry.answer, out);
  AppendCell(site.label_lang, entry.label, out);
  out->append("</tr>\n");
}

void RenderTestSheetHead(const ModernSite& site, std::string* out) {
  std::string line = "<p class=\"fill\">Name <span></span> Score <span></span> / ";
  line += std::to_string(site.pages);
  line += "</p>";
  AppendSheetHead(site, "Test sheet", line,
                  "<a href=\"index.html\">Index</a> "
                  "<a href=\"print.html\">Print</a>",
                  out);
}

void RenderTestSheetRow(const ModernSite& site, const ModernEntry& entry,
                        std::string* out) {
  out->append("<tr><td>").append(entry.number).append("</td>");
  AppendCell(site.word_lang, entry.word, out);
  out->append("<td></td>");
  AppendCell(site.label_lang, entry.label, out);
  out->append("</tr>\n");
}

void RenderSheetTail(std::string* out) {
  out->append("</tbody>\n</table>\n</main>\n").append(kPageTail);
}

}  // namespace tangocho
