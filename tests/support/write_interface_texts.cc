// Writes the table of interface texts for the tests outside C++: the
// English drill_texts.js, as the program writes it, which the scripts'
// Node tests load in its place, and each page's texts file beside it;
// and every row as JSON for the browser tests, which look for the English
// texts on the pages of other languages.
// Run as: write_interface_texts DRILL_TEXTS_JS TEXTS_JSON

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "pages/drill_texts_script.h"
#include "pages/interface_texts.h"

namespace {

using tangocho::InterfaceText;
using tangocho::TextReader;
using tangocho::TextsFile;

// `text`, plain text with no control character, as a JSON string.
void AppendJsonString(std::string_view text, std::string* out) {
  out->push_back('"');
  for (char c : text) {
    if (c == '"' || c == '\\') out->push_back('\\');
    out->push_back(c);
  }
  out->push_back('"');
}

std::string_view ReaderName(TextReader reader) {
  switch (reader) {
    case TextReader::kPages:
      return "pages";
    case TextReader::kScripts:
      return "scripts";
    case TextReader::kBoth:
      return "both";
  }
  return "";
}

// [{"key": ..., "reader": ..., "en": ..., "ja": ...}, ...]
std::string TextsAsJson() {
  std::string json = "[\n";
  bool first = true;
  for (const InterfaceText& text : tangocho::kInterfaceTexts) {
    if (!first) json += ",\n";
    first = false;
    json += "  {\"key\": ";
    AppendJsonString(text.key, &json);
    json += ", \"reader\": ";
    AppendJsonString(ReaderName(text.reader), &json);
    json += ", \"en\": ";
    AppendJsonString(text.english, &json);
    json += ", \"ja\": ";
    AppendJsonString(text.japanese, &json);
    json += "}";
  }
  return json + "\n]\n";
}

bool WriteFile(const char* path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "write_interface_texts: cannot write '%s'\n", path);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: write_interface_texts DRILL_TEXTS_JS TEXTS_JSON\n");
    return 2;
  }
  // Each page's texts file beside drill_texts.js, for the test that each
  // page's scripts find their texts in it.
  const std::filesystem::path folder =
      std::filesystem::path(argv[1]).parent_path();
  bool written = WriteFile(argv[2], TextsAsJson());
  for (TextsFile file : {TextsFile::kEvery, TextsFile::kIndex,
                         TextsFile::kProgress, TextsFile::kShare,
                         TextsFile::kWord, TextsFile::kModes}) {
    std::string script;
    tangocho::AppendTextsScript(tangocho::UiLanguage::kEnglish, file,
                                &script);
    const std::filesystem::path path =
        file == TextsFile::kEvery
            ? std::filesystem::path(argv[1])
            : folder / std::string(tangocho::TextsFileName(file));
    written = WriteFile(path.c_str(), script) && written;
  }
  return written ? 0 : 1;
}
