#include "support/expected_modern_pages.h"

#include <vector>

#include "support/files.h"

namespace expected_modern {

namespace {

std::string Lang(const std::optional<std::string>& tag) {
  return tag ? " lang=\"" + *tag + "\"" : "";
}

const std::string kDash = "\xE2\x80\x94";  // U+2014, the em dash
// Every modern file starts with one, whatever a server says of it.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// The drill's scripts, in the order every page loads them.
const std::vector<std::string> kScripts = {
    "drill_texts.js",   "drill_fragment.js", "drill_schedule.js",
    "drill_storage.js", "drill_page.js",     "drill_index.js",
    "drill_word.js"};

// The head, up to the attributes of <body>, which `body` holds.
std::string Head(const std::string& title, const std::string& kind,
                 const std::string& body = "") {
  std::string head =
      kByteOrderMark +
      "<!doctype html>\n"
      "<html lang=\"en\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"generator\" content=\"tangocho\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>" + title + "</title>\n"
      "<link rel=\"stylesheet\" href=\"style.css\">\n";
  for (const std::string& script : kScripts) {
    head += "<script src=\"" + script + "\" defer></script>\n";
  }
  return head + "</head>\n<body class=\"" + kind + "\"" + body + ">\n";
}

// ` name="value"`, the value's '"' escaped: the rest of page text is
// escaped already.
std::string Attribute(const std::string& name, const std::string& text) {
  std::string value;
  for (char c : text) value += c == '"' ? std::string("&quot;") : std::string(1, c);
  return " " + name + "=\"" + value + "\"";
}

// What the index and the word pages tell the scripts of their site. The
// tests' titles hold no run of blanks to collapse.
std::string PageAttributes(const Site& site, const std::string& page) {
  return Attribute("data-page", page) + Attribute("data-title", site.title);
}

const std::string kTail = "</body>\n</html>\n";

std::string Count(size_t n) {
  return std::to_string(n) + (n == 1 ? " entry" : " entries");
}

std::string WordText(const Entry& e) {
  return e.word_text.empty() ? e.word : e.word_text;
}

std::string LabelText(const Entry& e) {
  return e.label_text.empty() ? e.label : e.label_text;
}

std::string SheetHead(const Site& site, const std::string& page,
                      const std::string& line, const std::string& links) {
  return Head(page + " " + kDash + " " + site.title, "sheet") +
         "<header>\n"
         "<h1>" + site.title + "</h1>\n" +
         line + "\n"
         "<nav>" + links + "</nav>\n"
         "</header>\n"
         "<main>\n"
         "<table>\n"
         "<thead>\n"
         "<tr><th scope=\"col\">No.</th><th scope=\"col\">Word</th>"
         "<th scope=\"col\">Answer</th><th scope=\"col\">Label</th></tr>\n"
         "</thead>\n"
         "<tbody>\n";
}

const std::string kSheetTail = "</tbody>\n</table>\n</main>\n" + kTail;

}  // namespace

std::string WordPage(const Site& site, const Entry& e,
                     const std::optional<std::string>& prev,
                     const std::optional<std::string>& next) {
  std::string links;
  if (prev) links += "<a rel=\"prev\" href=\"word-" + *prev + ".html\">Prev</a>\n";
  if (next) links += "<a rel=\"next\" href=\"word-" + *next + ".html\">Next</a>\n";
  std::string body = PageAttributes(site, "word") +
                     Attribute("data-number", e.number) +
                     Attribute("data-word", WordText(e));
  if (site.word_lang) body += Attribute("data-word-lang", *site.word_lang);
  return Head(e.number + " " + WordText(e) + " " + kDash + " " + site.title,
              "card", body) +
         "<header><a href=\"index.html\">Index</a></header>\n"
         "<main>\n"
         "<p>" + e.number + " <small" + Lang(site.label_lang) + ">" + e.label +
         "</small></p>\n"
         "<h1" + Lang(site.word_lang) + ">" + e.word + "</h1>\n"
         "<details>\n"
         "<summary>Answer</summary>\n"
         "<div class=\"ans\"" + Lang(site.answer_lang) + ">" + e.answer +
         "</div>\n"
         "</details>\n"
         "</main>\n"
         "<nav>\n" + links + "</nav>\n" + kTail;
}

std::string IndexPage(const Site& site, const std::vector<Entry>& entries) {
  std::string page = Head(site.title, "idx", PageAttributes(site, "index")) +
                     "<header>\n"
                     "<h1>" + site.title + "</h1>\n"
                     "<p>" + Count(entries.size()) + "</p>\n"
                     "<nav><a href=\"print.html\">Print</a> "
                     "<a href=\"test.html\">Test sheet</a></nav>\n"
                     "</header>\n"
                     "<main>\n"
                     "<ul>\n";
  for (const Entry& e : entries) {
    page += "<li" + Attribute("data-number", e.number) +
            Attribute("data-word", WordText(e)) +
            Attribute("data-label", LabelText(e)) + "><a href=\"word-" +
            e.number + ".html\">" + e.number + " <b" +
            Lang(site.word_lang) + ">" + WordText(e) + "</b> <small" +
            Lang(site.label_lang) + ">" + LabelText(e) + "</small></a></li>\n";
  }
  return page + "</ul>\n</main>\n" + kTail;
}

std::string Handout(const Site& site, const std::vector<Entry>& entries) {
  std::string page = SheetHead(site, "Print",
                               "<p>" + Count(entries.size()) + "</p>",
                               "<a href=\"index.html\">Index</a> "
                               "<a href=\"test.html\">Test sheet</a>");
  for (const Entry& e : entries) {
    page += "<tr><td>" + e.number + "</td><td" + Lang(site.word_lang) + ">" +
            e.word + "</td><td" + Lang(site.answer_lang) + ">" + e.answer +
            "</td><td" + Lang(site.label_lang) + ">" + e.label + "</td></tr>\n";
  }
  return page + kSheetTail;
}

std::string TestSheet(const Site& site, const std::vector<Entry>& entries) {
  std::string page = SheetHead(
      site, "Test sheet",
      "<p class=\"fill\">Name <span></span> Score <span></span> / " +
          std::to_string(entries.size()) + "</p>",
      "<a href=\"index.html\">Index</a> <a href=\"print.html\">Print</a>");
  for (const Entry& e : entries) {
    page += "<tr><td>" + e.number + "</td><td" + Lang(site.word_lang) + ">" +
            e.word + "</td><td></td><td" + Lang(site.label_lang) + ">" +
            e.label + "</td></tr>\n";
  }
  return page + kSheetTail;
}

std::map<std::string, std::string> SiteFiles(
    const Site& site, const std::vector<Entry>& entries) {
  std::map<std::string, std::string> files;
  for (size_t i = 0; i < entries.size(); ++i) {
    std::optional<std::string> prev;
    std::optional<std::string> next;
    if (i > 0) prev = entries[i - 1].number;
    if (i + 1 < entries.size()) next = entries[i + 1].number;
    files["word-" + entries[i].number + ".html"] =
        WordPage(site, entries[i], prev, next);
  }
  files["index.html"] = IndexPage(site, entries);
  files["print.html"] = Handout(site, entries);
  files["test.html"] = TestSheet(site, entries);
  const std::string assets = TANGOCHO_SOURCE_DIR "/src/pages/assets/";
  files["style.css"] =
      kByteOrderMark + tangocho_test::ReadFileBytes(assets + "style.css");
  for (const std::string& script : kScripts) {
    files[script] =
        kByteOrderMark + tangocho_test::ReadFileBytes(assets + script);
  }
  return files;
}

}  // namespace expected_modern
