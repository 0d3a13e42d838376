/*
 * Builds the text of the site's manifest and offline script, and lists its icons. Both renderers
 * append to the caller's string, and each turns page text into the quoting its own format needs:
 * JSON for the title, a JavaScript string for the page shown when another was not kept. The script
 * is one settings object followed by the embedded worker body, and its file list takes the icons
 * from SiteIcons.
 */
#include "pages/offline_files.h"

#include <array>
#include <cstdio>

#include "pages/drill_scripts.h"
#include "pages/sheet_scripts.h"

namespace tangocho {

// The files' bytes, which the build embeds (cmake/embed_assets.cmake).
extern const std::string_view kOfflineWorkerBody;
extern const std::string_view kSmallIcon;
extern const std::string_view kLargeIcon;

namespace {

using namespace std::string_view_literals;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The references page text holds for the characters JSON takes as they
// are: EscapedText's.
constexpr std::array<std::pair<std::string_view, char>, 4> kReferences = {{
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}}};

// Appends `c` to a JSON string.
void AppendJsonChar(char c, std::string* out) {
  // Bytes from 0x80 up pass through unchanged, so UTF-8 stays whole; the unsigned cast below keeps
  // them from comparing as negative and being escaped as control characters.
  if (c == '"' || c == '\\') {
    out->push_back('\\');
    out->push_back(c);
  } else if (static_cast<unsigned char>(c) < 0x20) {
    std::array<char, 7> escape{};
    (void)std::snprintf(escape.data(), escape.size(), "\\u%04x",
                        static_cast<unsigned>(c));
    out->append(escape.data(), 6);
  } else {
    out->push_back(c);
  }
}

// `plain_text` (page text, its '&', '<', '>' and '"' references) as the
// text it stands for, in a JSON string.
void AppendJsonText(std::string_view plain_text, std::string* out) {
  out->push_back('"');
  // One pass, so a decoded character is never read again: "&amp;lt;" gives '&', then "lt;" is
  // copied, and the result is "&lt;", not '<'.
  for (size_t at = 0; at < plain_text.size();) {
    bool referred = false;
    for (const auto& [reference, c] : kReferences) {
      if (plain_text.substr(at).starts_with(reference)) {
        AppendJsonChar(c, out);
        at += reference.size();
        referred = true;
        break;
      }
    }
    // Any other reference, such as "&#233;", is copied as written.
    if (!referred) AppendJsonChar(plain_text[at++], out);
  }
  out->push_back('"');
}

// `text` as a JavaScript string in single quotes, a leading byte order
// mark written out as \ufeff.
void AppendScriptString(std::string_view text, std::string* out) {
  out->push_back('\'');
  if (text.starts_with(kByteOrderMark)) {
    out->append("\\ufeff"sv);
    text.remove_prefix(kByteOrderMark.size());
  }
  for (char c : text) {
    // A raw line feed would end the quoted string and make the whole script a syntax error.
    if (c == '\n') {
      out->append("\\n"sv);
      continue;
    }
    if (c == '\'' || c == '\\') out->push_back('\\');
    out->push_back(c);
  }
  out->push_back('\'');
}

constexpr std::string_view kOfflineHead =
    "// offline.js: written by tangocho for this site. What the service\n"
    "// worker below keeps of it is said here; the rest is the same for\n"
    "// every site.\n"
    "'use strict';\n"
    "\n"
    "const offline = {\n"sv;

}  // namespace

std::span<const SiteIcon> SiteIcons() {
  // Static, because the returned span only points at the array and must stay valid after the call.
  static const std::array<SiteIcon, 2> kIcons = {{
      {kSmallIconName, kSmallIcon},
      {kLargeIconName, kLargeIcon},
  }};
  return kIcons;
}

void RenderManifest(const ModernSite& site, std::string* out) {
  out->append("{\n  \"name\": "sv);
  AppendJsonText(site.title_text, out);
  out->append(",\n  \"lang\": \""sv).append(UiLanguageTag(site.ui));
  out->append(
      "\",\n"
      "  \"start_url\": \""sv);
  out->append(kModernIndexName);
  out->append(
      "\",\n"
      "  \"scope\": \"./\",\n"
      "  \"display\": \"standalone\",\n"
      "  \"background_color\": \"#fbfaf7\",\n"
      "  \"theme_color\": \"#fbfaf7\",\n"
      "  \"icons\": [\n"
      "    {\"src\": \""sv);
  out->append(kSmallIconName);
  out->append(
      "\", \"sizes\": \"192x192\", \"type\": \"image/png\"},\n"
      "    {\"src\": \""sv);
  out->append(kLargeIconName);
  out->append(
      "\", \"sizes\": \"512x512\", \"type\": \"image/png\"},\n"
      "    {\"src\": \""sv);
  // The large icon is listed a second time as maskable, so a launcher may crop that entry to its
  // own shape while the plain entries remain for other uses.
  out->append(kLargeIconName);
  out->append(
      "\", \"sizes\": \"512x512\", \"type\": \"image/png\", "
      "\"purpose\": \"maskable\"}\n"
      "  ]\n"
      "}\n"sv);
}

// `version` and `page_numbers` are put between single quotes unescaped, so neither may hold a
// quote, a backslash or a line end.
void RenderOfflineScript(const ModernSite& site, std::string_view version,
                         std::string_view page_numbers, std::string* out) {
  // The byte order mark marks the script as UTF-8 even where a server names no charset. Only
  // comments precede 'use strict' in the head, so it governs the worker body too.
  out->append(kByteOrderMark).append(kOfflineHead);
  out->append("  version: '"sv).append(version).append("',\n  files: ["sv);
  // Empty before the first name and a comma afterwards, so the list needs no special case at
  // either end.
  std::string_view between;
  auto add_file = [&](std::string_view name) {
    out->append(between).push_back('\'');
    out->append(name).push_back('\'');
    between = ", "sv;
  };
  // The sheets' first parts; the others are kept once visited.
  for (std::string_view name : {kModernIndexName, kHandoutName,
                                kTestSheetName, kCardsName,
                                kModernStyleSheetName}) {
    add_file(name);
  }
  for (const DrillScript& script : DrillScripts(site.ui)) add_file(script.name);
  for (std::string_view name : {kSheetWordsScriptName, kQrCodeScriptName,
                                kShareScriptName, kSheetsScriptName}) {
    add_file(name);
  }
  for (const SiteIcon& icon : SiteIcons()) add_file(icon.name);
  add_file(kManifestName);
  out->append("],\n  pageNumbers: '"sv).append(page_numbers).append(
      "',\n  missing: "sv);
  // Rendered apart from `out`, since the page has to be escaped as a whole before it can stand
  // inside the script.
  std::string missing;
  RenderNotKeptPage(site, &missing);
  AppendScriptString(missing, out);
  // The body comes last, after the `offline` constant has been set.
  out->append(",\n};\n\n"sv).append(kOfflineWorkerBody);
}

}  // namespace tangocho
