#include "pages/modern_pages.h"

#include "pages/drill_attributes.h"
#include "pages/drill_scripts.h"
#include "pages/interface_texts.h"
#include "pages/sheet_parts.h"
#include "pages/sheet_scripts.h"

namespace tangocho {

using namespace std::string_view_literals;  // "..."sv: no strlen per append

namespace {

// ` lang="xx"`, or nothing where the language is not known.
void AppendLang(const std::optional<std::string>& tag, std::string* out) {
  if (!tag) return;
  out->append(" lang=\""sv).append(*tag).append("\""sv);
}

// The site's text of the table's row `index`, as TextIndex("key") gives
// it.
std::string_view Text(const ModernSite& site, size_t index) {
  return UiText(site.ui, index);
}

// "30 words", "1 word": the site's text for `count` words.
void AppendCount(const ModernSite& site, size_t count, std::string* out) {
  const std::string_view text = count == 1 ? Text(site, TextIndex("oneWord"))
                                           : Text(site, TextIndex("words"));
  constexpr std::string_view kCount = "{count}";
  const size_t at = text.find(kCount);
  out->append(text.substr(0, at));
  if (at == std::string_view::npos) return;
  out->append(std::to_string(count)).append(text.substr(at + kCount.size()));
}

// `<a href="NAME">TEXT</a>`.
void AppendLink(std::string_view name, std::string_view text,
                std::string* out) {
  out->append("<a href=\""sv).append(name).append("\">"sv).append(text).append(
      "</a>"sv);
}

// Everything up to the scripts: the same for every page of a site but
// the title, which is the `title_parts` one after the other.
template <typename... TitleParts>
void AppendHead(const ModernSite& site, std::string* out,
                TitleParts... title_parts) {
  // The byte order mark first: a browser reads it before a server's
  // character set, so a server set up for the classic pages' Shift_JIS
  // still has these read as UTF-8. The generator tag tells a later run
  // which word pages are its own to remove.
  out->append(
      "\xEF\xBB\xBF<!doctype html>\n"
      "<html lang=\""sv);
  out->append(UiLanguageTag(site.ui));
  out->append(
      "\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"generator\" content=\"tangocho\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1\">\n"
      "<title>"sv);
  (out->append(title_parts), ...);
  out->append(
      "</title>\n"
      "<link rel=\"stylesheet\" href=\"style.css\">\n"sv);
}

void AppendScript(std::string_view name, std::string* out) {
  out->append("<script src=\""sv).append(name).append(
      "\" defer></script>\n"sv);
}

void AppendDrillScripts(const ModernSite& site, std::string* out) {
  for (const DrillScript& script : DrillScripts(site.ui)) {
    AppendScript(script.name, out);
  }
}

// The scripts of a sheet: the interface texts, the QR code library and
// sharing, and for the sheets a teacher sets, the entries and their
// script.
void AppendSheetScripts(const ModernSite& site, bool set_by_teacher,
                        std::string* out) {
  AppendScript(DrillScripts(site.ui).front().name, out);
  AppendScript(kQrCodeScriptName, out);
  AppendScript(kShareScriptName, out);
  if (!set_by_teacher) return;
  AppendScript(kSheetWordsScriptName, out);
  AppendScript(kSheetsScriptName, out);
}

// Ends the head and opens <body> of class `kind` (idx, card or sheet).
// The caller adds the body's attributes and closes its tag.
void AppendBodyStart(std::string_view kind, std::string* out) {
  out->append("</head>\n<body class=\""sv).append(kind).append("\""sv);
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

// Which sheet a page is, the pages beside it and how it is read.
struct SheetKind {
  std::string_view stem;   // the name of its first part, without ".html"
  std::string_view sheet;  // its kSheetAttribute
  std::string_view body_class;
  size_t text;             // the row of its name in the interface texts
  bool set_by_teacher;     // sheets.js makes it as the teacher chooses
};

constexpr SheetKind kHandoutKind = {kHandoutStem, kHandoutSheetKind, "sheet",
                                    TextIndex("print"), false};
constexpr SheetKind kTestKind = {kTestSheetStem, kTestSheetKind, "sheet",
                                 TextIndex("testSheet"), true};
constexpr SheetKind kCardsKind = {kCardsStem, kCardsSheetKind,
                                  "sheet cards", TextIndex("cards"), true};

// The links to the other sheets of the same part, and to the index.
void AppendSheetLinks(const ModernSite& site, const SheetKind& kind,
                      size_t part, std::string* out) {
  out->append("<nav>"sv);
  AppendLink(kModernIndexName, Text(site, TextIndex("index")), out);
  for (const SheetKind* other : {&kHandoutKind, &kTestKind, &kCardsKind}) {
    if (other->stem == kind.stem) continue;
    out->push_back(' ');
    AppendLink(SheetPartName(other->stem, part + 1), Text(site, other->text),
               out);
  }
  out->append("</nav>\n"sv);
}

// Where a list has more than one part: a link to each, by the numbers of
// its first and last entries, the part shown marked as the current one.
void AppendPartLinks(const ModernSite& site, const SheetKind& kind,
                     size_t part, std::string* out) {
  if (site.parts.size() < 2) return;
  out->append("<nav class=\"parts\" aria-label=\""sv)
      .append(Text(site, TextIndex("parts")))
      .append("\">"sv);
  for (size_t i = 0; i < site.parts.size(); ++i) {
    if (i > 0) out->push_back(' ');
    out->append("<a href=\""sv).append(SheetPartName(kind.stem, i + 1));
    out->append(i == part ? "\" aria-current=\"page\">"sv : "\">"sv);
    // Between the numbers: an en dash (U+2013).
    out->append(site.parts[i].first).append("\xE2\x80\x93"sv);
    out->append(site.parts[i].last).append("</a>"sv);
  }
  out->append("</nav>\n"sv);
}

// A sheet's page up to its <main>: the head, <body> with what the
// scripts read, the title, `line` and the links.
void AppendSheetTop(const ModernSite& site, const SheetKind& kind,
                    size_t part, std::string_view line, std::string* out) {
  AppendHead(site, out, Text(site, kind.text), kDashBetween,
             std::string_view(site.title));
  AppendSheetScripts(site, kind.set_by_teacher, out);
  AppendBodyStart(kind.body_class, out);
  AppendDrillAttribute(kSheetAttribute, kind.sheet, out);
  AppendDrillAttribute(kTitleAttribute, site.title_text, out);
  if (kind.set_by_teacher) {
    if (site.word_lang) {
      AppendDrillAttribute(kWordLangAttribute, *site.word_lang, out);
    }
    if (site.answer_lang) {
      AppendDrillAttribute(kAnswerLangAttribute, *site.answer_lang, out);
    }
    if (site.label_lang) {
      AppendDrillAttribute(kLabelLangAttribute, *site.label_lang, out);
    }
  }
  out->append(kBodyOpened);
  out->append("<header>\n<h1>"sv).append(site.title).append("</h1>\n"sv);
  out->append(line).append("\n"sv);
  AppendSheetLinks(site, kind, part, out);
  AppendPartLinks(site, kind, part, out);
  out->append("</header>\n<main>\n"sv);
}

// The top of the handout or the test sheet, through the table's head.
void AppendSheetHead(const ModernSite& site, const SheetKind& kind,
                     size_t part, std::string_view line, std::string* out) {
  AppendSheetTop(site, kind, part, line, out);
  out->append(
      "<table>\n"
      "<thead>\n"
      "<tr>"sv);
  for (const size_t heading :
       {TextIndex("numberHeading"), TextIndex("wordHeading"),
        TextIndex("answer"), TextIndex("labelHeading")}) {
    out->append("<th scope=\"col\">"sv).append(Text(site, heading)).append(
        "</th>"sv);
  }
  out->append(
      "</tr>\n"
      "</thead>\n"
      "<tbody>\n"sv);
}

// "<p>30 words</p>": how many the list holds.
std::string CountLine(const ModernSite& site) {
  std::string line = "<p>";
  AppendCount(site, site.pages, &line);
  line += "</p>";
  return line;
}

void AppendCell(const std::optional<std::string>& lang, std::string_view text,
                std::string* out) {
  out->append("<td"sv);
  AppendLang(lang, out);
  out->append(">"sv).append(text).append("</td>"sv);
}

}  // namespace

std::string ModernPageName(std::string_view number) {
  std::string name;
  AppendModernPageName(number, &name);
  return name;
}

void AppendModernPageName(std::string_view number, std::string* out) {
  out->append("word-"sv).append(number).append(".html"sv);
}

void RenderModernWordPage(const ModernSite& site, const ModernEntry& entry,
                          std::optional<std::string_view> prev,
                          std::optional<std::string_view> next,
                          std::string* out) {
  AppendHead(site, out, std::string_view(entry.number), " "sv,
             std::string_view(entry.word_text), kDashBetween,
             std::string_view(site.title));
  AppendDrillScripts(site, out);
  AppendBodyStart("card", out);
  AppendPageAttributes(site, kWordPageKind, out);
  AppendDrillAttribute(kNumberAttribute, entry.number, out);
  AppendDrillAttribute(kWordAttribute, entry.word_text, out);
  if (site.word_lang) {
    AppendDrillAttribute(kWordLangAttribute, *site.word_lang, out);
  }
  out->append(kBodyOpened);
  out->append("<header>"sv);
  AppendLink(kModernIndexName, Text(site, TextIndex("index")), out);
  out->append(
      "</header>\n"
      "<main>\n"
      "<p>"sv);
  out->append(entry.number).append(" <small"sv);
  AppendLang(site.label_lang, out);
  out->append(">"sv).append(entry.label).append("</small></p>\n<h1"sv);
  AppendLang(site.word_lang, out);
  out->append(">"sv).append(entry.word).append(
      "</h1>\n"
      "<details>\n"
      "<summary>"sv);
  out->append(Text(site, TextIndex("answer")));
  out->append(
      "</summary>\n"
      "<div class=\"ans\""sv);
  AppendLang(site.answer_lang, out);
  out->append(">"sv).append(entry.answer).append(
      "</div>\n"
      "</details>\n"
      "</main>\n"
      "<nav>\n"sv);
  if (prev) {
    out->append("<a rel=\"prev\" href=\""sv);
    AppendModernPageName(*prev, out);
    out->append("\">"sv).append(Text(site, TextIndex("prev"))).append(
        "</a>\n"sv);
  }
  if (next) {
    out->append("<a rel=\"next\" href=\""sv);
    AppendModernPageName(*next, out);
    out->append("\">"sv).append(Text(site, TextIndex("next"))).append(
        "</a>\n"sv);
  }
  out->append("</nav>\n"sv).append(kPageTail);
}

void RenderModernIndexHead(const ModernSite& site, std::string* out) {
  AppendHead(site, out, std::string_view(site.title));
  AppendDrillScripts(site, out);
  AppendScript(kShareScriptName, out);
  AppendBodyStart("idx", out);
  AppendPageAttributes(site, kIndexPageKind, out);
  out->append(kBodyOpened);
  out->append("<header>\n<h1>"sv).append(site.title).append("</h1>\n<p>"sv);
  AppendCount(site, site.pages, out);
  out->append("</p>\n<nav>"sv);
  AppendLink(kHandoutName, Text(site, TextIndex("print")), out);
  out->push_back(' ');
  AppendLink(kTestSheetName, Text(site, TextIndex("testSheet")), out);
  out->push_back(' ');
  AppendLink(kCardsName, Text(site, TextIndex("cards")), out);
  out->append(
      "</nav>\n"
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
  out->append("><a href=\""sv);
  AppendModernPageName(entry.number, out);
  out->append("\">"sv).append(entry.number).append(" <b"sv);
  AppendLang(site.word_lang, out);
  out->append(">"sv).append(entry.word_text).append("</b> <small"sv);
  AppendLang(site.label_lang, out);
  out->append(">"sv).append(entry.label_text).append("</small></a></li>\n"sv);
}

void RenderModernIndexTail(std::string* out) {
  out->append("</ul>\n</main>\n"sv).append(kPageTail);
}

void RenderHandoutHead(const ModernSite& site, size_t part,
                       std::string* out) {
  AppendSheetHead(site, kHandoutKind, part, CountLine(site), out);
}

void RenderHandoutRow(const ModernSite& site, const ModernEntry& entry,
                      std::string* out) {
  out->append("<tr><td>"sv).append(entry.number).append("</td>"sv);
  AppendCell(site.word_lang, entry.word, out);
  AppendCell(site.answer_lang, entry.answer, out);
  AppendCell(site.label_lang, entry.label, out);
  out->append("</tr>\n"sv);
}

void RenderTestSheetHead(const ModernSite& site, size_t part,
                         std::string* out) {
  // A line to write the name on and one for the score, out of every word
  // of the part.
  std::string line = "<p class=\"fill\">";
  line.append(Text(site, TextIndex("name"))).append(" <span></span> "sv);
  line.append(Text(site, TextIndex("score"))).append(" <span></span> / "sv);
  line += std::to_string(site.parts[part].entries);
  line += "</p>";
  AppendSheetHead(site, kTestKind, part, line, out);
}

void RenderTestSheetRow(const ModernSite& site, const ModernEntry& entry,
                        std::string* out) {
  out->append("<tr><td>"sv).append(entry.number).append("</td>"sv);
  AppendCell(site.word_lang, entry.word, out);
  out->append("<td></td>"sv);
  AppendCell(site.label_lang, entry.label, out);
  out->append("</tr>\n"sv);
}

void RenderSheetTail(std::string* out) {
  out->append("</tbody>\n</table>\n</main>\n"sv).append(kPageTail);
}

void RenderCardsHead(const ModernSite& site, size_t part, std::string* out) {
  AppendSheetTop(site, kCardsKind, part, CountLine(site), out);
}

void RenderCardsTail(std::string* out) {
  out->append("</main>\n"sv).append(kPageTail);
}

}  // namespace tangocho
