#include "pages/modern_pages.h"

#include <string>

#include "pages/append_pieces.h"
#include "pages/drill_attributes.h"
#include "pages/drill_scripts.h"
#include "pages/interface_texts.h"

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

// The class of each page's <body>, which the style sheet reads.
constexpr std::string_view kIndexClass = "idx";
constexpr std::string_view kWordClass = "card";
constexpr std::string_view kSheetClass = "sheet";

// Whether a page whose body's class is `kind` loads `script`: the index
// leaves out the word page's and a word page the index's; the sheets,
// where the scripts stay quiet, load them all.
bool Loads(std::string_view kind, const DrillScript& script) {
  switch (script.pages) {
    case ScriptPages::kEvery:
      return true;
    case ScriptPages::kIndexOnly:
      return kind != kWordClass;
    case ScriptPages::kWordOnly:
      return kind != kIndexClass;
  }
  return true;
}

// From a page's title to its body's class, for a page whose body's class
// is `kind`: the style sheet, the manifest and icon a phone's home screen
// takes, and the scripts it loads. The scripts have the same names in
// every language.
std::string MakeAfterTitle(std::string_view kind) {
  std::string after = "</title>\n<link rel=\"stylesheet\" href=\"";
  after.append(kModernStyleSheetName)
      .append("\">\n<link rel=\"manifest\" href=\""sv)
      .append(kManifestName)
      .append("\">\n<link rel=\"icon\" href=\""sv)
      .append(kSmallIconName)
      .append("\">\n"sv);
  for (const DrillScript& script : DrillScripts(UiLanguage::kEnglish)) {
    if (!Loads(kind, script)) continue;
    after.append("<script src=\""sv).append(script.name).append(
        "\" defer></script>\n"sv);
  }
  return after + "</head>\n<body class=\"";
}

// The same, made once for each kind of page: every page writes it. Any
// page but the index and a word page loads every script, as a sheet does.
const std::string& AfterTitle(std::string_view kind) {
  static const std::string kIndex = MakeAfterTitle(kIndexClass);
  static const std::string kWord = MakeAfterTitle(kWordClass);
  static const std::string kSheet = MakeAfterTitle(kSheetClass);
  if (kind == kIndexClass) return kIndex;
  return kind == kWordClass ? kWord : kSheet;
}

// Everything up to the attributes of <body>: the same for every page of a
// site but the title and the body's class (idx, card or sheet). The title
// is the `title_parts` one after the other. The caller adds the body's
// attributes and closes its tag.
template <typename... TitleParts>
void AppendHead(const ModernSite& site, std::string_view kind,
                std::string* out, TitleParts... title_parts) {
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
  AppendPieces(out, kBeforeLang, UiLanguageTag(site.ui), kAfterLang,
               title_parts..., AfterTitle(kind), kind, "\""sv);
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
  AppendHead(site, kSheetClass, out, page_title, kDashBetween,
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
  AppendHead(site, kWordClass, out, std::string_view(entry.number), " "sv,
             std::string_view(entry.word_text), kDashBetween,
             std::string_view(site.title));
  AppendPageAttributes(site, kWordPageKind, out);
  AppendDrillAttribute(kNumberAttribute, entry.number, out);
  AppendDrillAttribute(kWordAttribute, entry.word_text, out);
  AppendDrillAttribute(kLabelAttribute, entry.label_text, out);
  AppendKeyAttributes(entry.key_fields, entry.answer_text, out);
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
  AppendHead(site, kIndexClass, out, std::string_view(site.title));
  AppendPageAttributes(site, kIndexPageKind, out);
  out->append(kBodyOpened);
  out->append("<header>\n<h1>"sv).append(site.title).append("</h1>\n<p>"sv);
  AppendCount(site, site.pages, out);
  out->append("</p>\n<nav>"sv);
  AppendLink(kHandoutName, Text(site, TextIndex("print")), out);
  out->push_back(' ');
  AppendLink(kTestSheetName, Text(site, TextIndex("testSheet")), out);
  out->append(
      "</nav>\n"
      "</header>\n"
      "<main>\n"
      "<ul>\n"sv);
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

void RenderHandoutHead(const ModernSite& site, std::string* out) {
  std::string line = "<p>";
  AppendCount(site, site.pages, &line);
  line += "</p>";
  std::string links;
  AppendLink(kModernIndexName, Text(site, TextIndex("index")), &links);
  links += ' ';
  AppendLink(kTestSheetName, Text(site, TextIndex("testSheet")), &links);
  AppendSheetHead(site, Text(site, TextIndex("print")), line, links, out);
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
  // A line to write the name on and one for the score, out of every word.
  std::string line = "<p class=\"fill\">";
  line.append(Text(site, TextIndex("name"))).append(" <span></span> "sv);
  line.append(Text(site, TextIndex("score"))).append(" <span></span> / "sv);
  line += std::to_string(site.pages);
  line += "</p>";
  std::string links;
  AppendLink(kModernIndexName, Text(site, TextIndex("index")), &links);
  links += ' ';
  AppendLink(kHandoutName, Text(site, TextIndex("print")), &links);
  AppendSheetHead(site, Text(site, TextIndex("testSheet")), line, links, out);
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

void RenderNotKeptPage(const ModernSite& site, std::string* out) {
  AppendHead(site, "idx", out, std::string_view(site.title));
  out->append(kBodyOpened);
  out->append("<header>\n<h1>"sv).append(site.title).append(
      "</h1>\n</header>\n<main>\n<p>"sv);
  out->append(Text(site, TextIndex("notKept"))).append("</p>\n<nav>"sv);
  AppendLink(kModernIndexName, Text(site, TextIndex("index")), out);
  out->append("</nav>\n</main>\n"sv).append(kPageTail);
}

}  // namespace tangocho
