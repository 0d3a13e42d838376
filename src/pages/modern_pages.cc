#include "pages/modern_pages.h"

#include <string>

#include "pages/append_pieces.h"
#include "pages/drill_attributes.h"
#include "pages/drill_scripts.h"

namespace tangocho {

using namespace std::string_view_literals;  // "..."sv: no strlen per append

namespace {

// ` lang="xx"`, or nothing where the language is not known.
std::string LangAttribute(const std::optional<std::string>& tag) {
  return tag ? " lang=\"" + *tag + "\"" : std::string();
}



// "30 entries", "1 entry".
void AppendCount(size_t count, std::string* out) {
  out->append(std::to_string(count)).append(count == 1 ? " entry" : " entries");
}

// Everything up to the attributes of <body>: the same for every page but
// the title and the body's class (idx, card or sheet). The title is the
// `title_parts` one after the other. The caller adds the body's
// attributes and closes its tag.
template <typename... TitleParts>
void AppendHead(std::string_view kind, std::string* out,
                TitleParts... title_parts) {
  // The byte order mark first: a browser reads it before a server's
  // character set, so a server set up for the classic pages' Shift_JIS
  // still has these read as UTF-8. The generator tag tells a later run
  // which word pages are its own to remove.
  constexpr std::string_view kBeforeTitle =
      "\xEF\xBB\xBF<!doctype html>\n"
      "<html lang=\"en\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"generator\" content=\"tangocho\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\n"
      "<title>"sv;
  // From the title's end to the body's class, made once: every page
  // writes it.
  static const std::string kAfterTitle = [] {
    std::string after =
        "</title>\n"
        "<link rel=\"stylesheet\" href=\"style.css\">\n";
    for (const DrillScript& script : DrillScripts()) {
      after.append("<script src=\""sv).append(script.name).append(
          "\" defer></script>\n"sv);
    }
    return after + "</head>\n<body class=\"";
  }();
  AppendPieces(out, kBeforeTitle, title_parts..., kAfterTitle, kind, "\""sv);
}

// Closes the tag of <body>, after its attributes.
constexpr std::string_view kBodyOpened = ">\n";

// The attributes of <body> that tell the scripts which page this is and
// of which site.
void AppendPageAttributes(const ModernSite& site, std::string_view page_kind,
                          std::string* out) {
  AppendDrillAttribute(kPageAttribute, page_kind, out);
  AppendDrillAttribute(kTitleAttribute, site.title_text, out);
}

// Between the parts of a title: an em dash (U+2014) with blanks.
constexpr std::string_view kDashBetween = " \xE2\x80\x94 ";

constexpr std::string_view kPageTail =
    "</body>\n"
    "</html>\n";

void AppendSheetHead(const ModernSite& site, std::string_view page_title,
                     std::string_view line, std::string_view links,
                     std::string* out) {
  AppendHead("sheet", out, page_title, kDashBetween,
             std::string_view(site.title));
  out->append(kBodyOpened);
  out->append("<header>\n<h1>"sv).append(site.title).append("</h1>\n"sv);
  out->append(line);
  out->append("\n<nav>"sv).append(links).append(
      "</nav>\n"
      "</header>\n"
      "<main>\n"
      "<table>\n"
      "<thead>\n"
      "<tr><th scope=\"col\">No.</th><th scope=\"col\">Word</th>"
      "<th scope=\"col\">Answer</th><th scope=\"col\">Label</th></tr>\n"
      "</thead>\n"
      "<tbody>\n"sv);
}

// A cell of a sheet: `lang` is its lang attribute.
void AppendCell(std::string_view lang, std::string_view text,
                std::string* out) {
  AppendPieces(out, "<td"sv, lang, ">"sv, text, "</td>"sv);
}

}  // namespace

std::string ModernPageName(std::string_view number) {
  std::string name;
  AppendModernPageName(number, &name);
  return name;
}

void AppendModernPageName(std::string_view number, std::string* out) {
  AppendPieces(out, "word-"sv, number, ".html"sv);
}

void MakeLangAttributes(ModernSite* site) {
  site->word_lang_attribute = LangAttribute(site->word_lang);
  site->answer_lang_attribute = LangAttribute(site->answer_lang);
  site->label_lang_attribute = LangAttribute(site->label_lang);
}

void RenderModernWordPage(const ModernSite& site, const ModernEntry& entry,
                          std::optional<std::string_view> prev,
                          std::optional<std::string_view> next,
                          std::string* out) {
  AppendHead("card", out, std::string_view(entry.number), " "sv,
             std::string_view(entry.word_text), kDashBetween,
             std::string_view(site.title));
  AppendPageAttributes(site, kWordPageKind, out);
  AppendDrillAttribute(kNumberAttribute, entry.number, out);
  AppendDrillAttribute(kWordAttribute, entry.word_text, out);
  if (site.word_lang) {
    AppendDrillAttribute(kWordLangAttribute, *site.word_lang, out);
  }
  AppendPieces(out, kBodyOpened,
               "<header><a href=\"index.html\">Index</a></header>\n"
               "<main>\n"
               "<p>"sv,
               entry.number, " <small"sv, site.label_lang_attribute, ">"sv,
               entry.label, "</small></p>\n<h1"sv, site.word_lang_attribute,
               ">"sv, entry.word,
               "</h1>\n"
               "<details>\n"
               "<summary>Answer</summary>\n"
               "<div class=\"ans\""sv,
               site.answer_lang_attribute, ">"sv, entry.answer,
               "</div>\n"
               "</details>\n"
               "</main>\n"
               "<nav>\n"sv);
  if (prev) {
    AppendPieces(out, "<a rel=\"prev\" href=\"word-"sv, *prev,
                 ".html\">Prev</a>\n"sv);
  }
  if (next) {
    AppendPieces(out, "<a rel=\"next\" href=\"word-"sv, *next,
                 ".html\">Next</a>\n"sv);
  }
  AppendPieces(out, "</nav>\n"sv, kPageTail);
}

void RenderModernIndexHead(const ModernSite& site, std::string* out) {
  AppendHead("idx", out, std::string_view(site.title));
  AppendPageAttributes(site, kIndexPageKind, out);
  out->append(kBodyOpened);
  out->append("<header>\n<h1>"sv).append(site.title).append("</h1>\n<p>"sv);
  AppendCount(site.pages, out);
  out->append(
      "</p>\n"
      "<nav><a href=\"print.html\">Print</a> "
      "<a href=\"test.html\">Test sheet</a></nav>\n"
      "</header>\n"
      "<main>\n"
      "<ul>\n"sv);
}

void RenderModernIndexRow(const ModernSite& site, const ModernEntry& entry,
                          std::string* out) {
  out->append("<li"sv);
  AppendDrillAttribute(kNumberAttribute, entry.number, out);
  AppendDrillAttribute(kWordAttribute, entry.word_text, out);
  AppendDrillAttribute(kLabelAttribute, entry.label_text, out);
  AppendPieces(out, "><a href=\"word-"sv, entry.number, ".html\">"sv,
               entry.number, " <b"sv, site.word_lang_attribute, ">"sv,
               entry.word_text, "</b> <small"sv, site.label_lang_attribute,
               ">"sv, entry.label_text, "</small></a></li>\n"sv);
}

void RenderModernIndexTail(std::string* out) {
  out->append("</ul>\n</main>\n"sv).append(kPageTail);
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
  AppendPieces(out, "<tr><td>"sv, entry.number, "</td>"sv);
  AppendCell(site.word_lang_attribute, entry.word, out);
  AppendCell(site.answer_lang_attribute, entry.answer, out);
  AppendCell(site.label_lang_attribute, entry.label, out);
  out->append("</tr>\n"sv);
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
  AppendPieces(out, "<tr><td>"sv, entry.number, "</td>"sv);
  AppendCell(site.word_lang_attribute, entry.word, out);
  out->append("<td></td>"sv);
  AppendCell(site.label_lang_attribute, entry.label, out);
  out->append("</tr>\n"sv);
}

void RenderSheetTail(std::string* out) {
  out->append("</tbody>\n</table>\n</main>\n"sv).append(kPageTail);
}

}  // namespace tangocho
