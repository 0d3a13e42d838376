#include "pages/modern_pages.h"

#include <string>
#include <utility>

#include "pages/append_pieces.h"
#include "pages/drill_attributes.h"
#include "pages/drill_scripts.h"
#include "pages/interface_texts.h"
#include "pages/sheet_parts.h"
#include "pages/sheet_scripts.h"
#include "pages/single_quoted.h"

namespace tangocho {

using namespace std::string_view_literals;  // "..."sv: no strlen per append

namespace {

// ` lang="xx"`, or nothing where the language is not known.
std::string LangAttribute(const std::optional<std::string>& tag) {
  return tag ? " lang=\"" + *tag + "\"" : std::string();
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

// The index's <main>: it names the rows' states for the style sheet, so
// that each row has its place for its state from the first layout and a
// new visitor's index needs no change to show them.
void AppendIndexMain(const ModernSite& site, std::string* out) {
  constexpr std::pair<std::string_view, size_t> kStates[] = {
      {"new", TextIndex("stateNew")},
      {"due", TextIndex("stateDue")},
      {"missed", TextIndex("stateMissed")},
      {"knew", TextIndex("stateKnew")}};
  std::string_view between = "<main class=\"st\" style=\"";
  for (const auto& [state, text] : kStates) {
    AppendPieces(out, between, "--state-"sv, state, ": "sv);
    // In an attribute in double quotes: a table text holds no '"', '&'
    // or '<'.
    AppendSingleQuoted(Text(site, text), out);
    between = "; ";
  }
  out->append("\">\n"sv);
}

// The class of each page's <body>, which the style sheet reads.
constexpr std::string_view kIndexClass = "idx";
constexpr std::string_view kWordClass = "card";
constexpr std::string_view kSheetClass = "sheet";

// Whether the page whose body's class is `kind` (the index or a word
// page) loads the drill's `script`.
bool Loads(std::string_view kind, const DrillScript& script) {
  switch (script.pages) {
    case ScriptPages::kIndexOnly:
      return kind == kIndexClass;
    case ScriptPages::kWordOnly:
      return kind == kWordClass;
    case ScriptPages::kSheets:
    case ScriptPages::kOnDemand:
      return false;
  }
  return true;
}

void AppendScript(std::string_view name, std::string* out) {
  AppendPieces(out, "<script src=\""sv, name, "\" defer></script>\n"sv);
}

// The drill's scripts as the page whose body's class is `kind` loads them.
// The scripts have the same names in every language.
std::string MakeDrillScriptTags(std::string_view kind) {
  std::string tags;
  for (const DrillScript& script : DrillScripts(UiLanguage::kEnglish)) {
    if (Loads(kind, script)) AppendScript(script.name, &tags);
  }
  return tags;
}

// The same, made once for the index and once for a word page: every page
// writes them.
const std::string& DrillScriptTags(std::string_view kind) {
  static const std::string kIndex = MakeDrillScriptTags(kIndexClass);
  static const std::string kWord = MakeDrillScriptTags(kWordClass);
  return kind == kIndexClass ? kIndex : kWord;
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
  constexpr std::string_view kBeforeLang =
      "\xEF\xBB\xBF<!doctype html>\n"
      "<html lang=\""sv;
  constexpr std::string_view kAfterLang =
      "\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"generator\" content=\"tangocho\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1, viewport-fit=cover\">\n"
      "<title>"sv;
  // The manifest and the icon let a phone add the site to its home screen.
  constexpr std::string_view kAfterTitle =
      "</title>\n"
      "<link rel=\"stylesheet\" href=\"style.css\">\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon-192.png\">\n"sv;
  AppendPieces(out, kBeforeLang, UiLanguageTag(site.ui), kAfterLang,
               title_parts..., kAfterTitle);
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
  AppendPieces(out, "</head>\n<body class=\""sv, kind, "\""sv);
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

constexpr SheetKind kHandoutKind = {kHandoutStem, kHandoutSheetKind, kSheetClass,
                                    TextIndex("print"), false};
constexpr SheetKind kTestKind = {kTestSheetStem, kTestSheetKind, kSheetClass,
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
  AppendHead(site, out, std::string_view(entry.number), " "sv,
             std::string_view(entry.word_text), kDashBetween,
             std::string_view(site.title));
  out->append(DrillScriptTags(kWordClass));
  AppendBodyStart(kWordClass, out);
  AppendPageAttributes(site, kWordPageKind, out);
  AppendDrillAttribute(kNumberAttribute, entry.number, out);
  AppendDrillAttribute(kWordAttribute, entry.word_text, out);
  AppendDrillAttribute(kLabelAttribute, entry.label_text, out);
  AppendKeyAttribute(entry.key_fields, out);
  AppendDrillAttribute(kAnswerAttribute, entry.answer_text, out);
  if (site.word_lang) {
    AppendDrillAttribute(kWordLangAttribute, *site.word_lang, out);
  }
  AppendPieces(out, kBodyOpened, "<header><a href=\"index.html\">"sv,
               Text(site, TextIndex("index")),
               "</a></header>\n"
               "<main>\n"
               "<p>"sv,
               entry.number, " <small"sv, site.label_lang_attribute, ">"sv,
               entry.label, "</small></p>\n<h1"sv, site.word_lang_attribute,
               ">"sv, entry.word,
               "</h1>\n"
               "<details>\n"
               "<summary>"sv,
               Text(site, TextIndex("answer")),
               "</summary>\n"
               "<div class=\"ans\""sv,
               site.answer_lang_attribute, ">"sv, entry.answer,
               "</div>\n"
               "</details>\n"
               "</main>\n"
               "<nav>\n"sv);
  if (prev) {
    AppendPieces(out, "<a rel=\"prev\" href=\"word-"sv, *prev, ".html\">"sv,
                 Text(site, TextIndex("prev")), "</a>\n"sv);
  }
  if (next) {
    AppendPieces(out, "<a rel=\"next\" href=\"word-"sv, *next, ".html\">"sv,
                 Text(site, TextIndex("next")), "</a>\n"sv);
  }
  AppendPieces(out, "</nav>\n"sv, kPageTail);
}

void RenderModernIndexHead(const ModernSite& site, std::string* out) {
  AppendHead(site, out, std::string_view(site.title));
  out->append(DrillScriptTags(kIndexClass));
  AppendBodyStart(kIndexClass, out);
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
      "</header>\n"sv);
  AppendIndexMain(site, out);
  out->append("<ul>\n"sv);
}

void RenderModernIndexRow(const ModernSite& site, const ModernEntry& entry,
                          size_t row, std::string* out) {
  if (row > 0 && row % kIndexPartRows == 0) out->append("</ul>\n<ul>\n"sv);
  out->append("<li"sv);
  AppendDrillAttribute(kNumberAttribute, entry.number, out);
  AppendDrillAttribute(kWordAttribute, entry.word_text, out);
  AppendDrillAttribute(kLabelAttribute, entry.label_text, out);
  // The answer for the filter, on every row; data-key as the key needs.
  AppendKeyAttribute(entry.key_fields, out);
  AppendDrillAttribute(kAnswerAttribute, entry.answer_text, out);
  AppendPieces(out, "><a href=\"word-"sv, entry.number, ".html\"><span>"sv,
               entry.number, "</span> <b"sv, site.word_lang_attribute, ">"sv,
               entry.word_text, "</b> <small"sv, site.label_lang_attribute,
               ">"sv, entry.label_text, "</small></a></li>\n"sv);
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
  AppendPieces(out, "<tr><td>"sv, entry.number, "</td>"sv);
  AppendCell(site.word_lang_attribute, entry.word, out);
  AppendCell(site.answer_lang_attribute, entry.answer, out);
  AppendCell(site.label_lang_attribute, entry.label, out);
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
  AppendPieces(out, "<tr><td>"sv, entry.number, "</td>"sv);
  AppendCell(site.word_lang_attribute, entry.word, out);
  out->append("<td></td>"sv);
  AppendCell(site.label_lang_attribute, entry.label, out);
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

void RenderNotKeptPage(const ModernSite& site, std::string* out) {
  AppendHead(site, out, std::string_view(site.title));
  AppendBodyStart(kIndexClass, out);
  out->append(kBodyOpened);
  out->append("<header>\n<h1>"sv).append(site.title).append(
      "</h1>\n</header>\n<main>\n<p>"sv);
  out->append(Text(site, TextIndex("notKept"))).append("</p>\n<nav>"sv);
  AppendLink(kModernIndexName, Text(site, TextIndex("index")), out);
  out->append("</nav>\n</main>\n"sv).append(kPageTail);
}

}  // namespace tangocho
