#include "support/expected_modern_pages.h"

#include <cstdint>
#include <cstring>
#include <algorithm>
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

// The drill's scripts, in the order the site writes them and the pages
// load them.
const std::vector<std::string> kScripts = {
    "drill_texts.js",    "index.js",          "word.js",
    "progress_texts.js", "drill_progress.js", "share_texts.js",
    "mode_texts.js",     "drill_answers.js",  "drill_modes.js"};

// The drill's scripts the index names, and a word page: each one file of
// its texts and scripts. The rest come on demand: Save, Load and Reset
// progress, and the word page's other directions and modes.
const std::vector<std::string> kIndexDrillScripts = {"index.js"};
const std::vector<std::string> kWordDrillScripts = {"word.js"};

// What each page's one script joins: its head, the texts file whose name
// is `texts`, then the files of `parts`, in that order.
struct JoinedScript {
  std::string name;
  std::string head;
  std::string texts;
  std::vector<std::string> parts;
};
const JoinedScript kJoinedScripts[] = {
    {"index.js",
     "// index.js: the index's texts and scripts, joined by tangocho.\n\n",
     "index_texts.js",
     {"drill_fragment.js", "drill_fsrs.js", "drill_schedule.js",
      "drill_storage.js", "drill_page.js", "drill_index.js"}},
    {"word.js",
     "// word.js: a word page's texts and scripts, joined by tangocho.\n\n",
     "word_texts.js",
     {"drill_fragment.js", "drill_fsrs.js", "drill_schedule.js",
      "drill_storage.js", "drill_page.js", "drill_word.js"}},
};

// The texts each page's texts file holds, by their keys, in the order of
// drill_texts.js, which holds them all.
struct PageTexts {
  std::string name;   // the file's
  std::string whose;  // as its head says
  std::vector<std::string> keys;
};
const PageTexts kPageTexts[] = {
    {"index_texts.js",
     "the index's",
     {"today",         "continueDrill", "startInOrder", "shuffle",
      "reviewMissed",  "filter",        "resetProgress", "drillDone",
      "drillStopped",  "newPerDay",     "saveProgress", "loadProgress",
      "stateNew",      "stateDue",      "stateMissed",  "stateKnew",
      "indexKeys",     "mode",          "modeShow",
      "modeType",      "modeChoose",    "keysHint",     "notSaved",
      "direction",     "wordToAnswer",  "answerToWord"}},
    {"progress_texts.js",
     "the progress files'",
     {"confirmReset", "progressFile", "notProgress", "otherTitle",
      "progressLoaded"}},
    {"share_texts.js", "sharing's", {"share", "shareTitle", "qrCode", "close"}},
    {"word_texts.js",
     "a word page's",
     {"missed", "knewIt", "say", "stop", "prev", "next", "place", "keys",
      "keysHint", "notSaved"}},
    {"mode_texts.js",
     "the other modes'",
     {"wordHeading", "typeAnswer", "check", "right", "notRight", "typed",
      "expected", "iWasRight", "typeKeys", "chooseKeys"}},
};

// The texts of the pages and of their drill in one interface language.
struct Texts {
  std::string index, answer, prev, next, print, test_sheet, not_kept;
  std::string number, word, label;  // the sheets' columns
  std::string name, score;          // the test sheet's lines
  std::string one_word, words;      // after the number of a count
  std::string cards, parts;
  // Around a sheet's number, on the cards' sheets of fronts and backs.
  std::string fronts_before, fronts_after, backs_before, backs_after;
  // The index's <main>, which names the rows' states for the style sheet.
  std::string main;
  std::string drill_texts;  // drill_texts.js, its byte order mark aside
};

const Texts kEnglish = {
    "Index", "Answer", "Prev", "Next", "Print", "Test sheet",
    "This page was not kept for use offline. Open it again when online.",
    "No.", "Word", "Label",
    "Name", "Score",
    " word", " words",
    "Cards", "Parts of the list", "Cards ", ": fronts", "Cards ", ": backs",
    "<main class=\"st\" style=\"--state-new: 'new'; --state-due: 'due'; "
    "--state-missed: 'missed'; --state-knew: 'knew it'\">\n",
    R"js(// drill_texts.js: the drill's texts in the site's language, written by
// tangocho from its table of interface texts; {name} is filled in.
'use strict';

(() => {
  const texts = {
    answer: 'Answer',
    testSheet: 'Test sheet',
    numberHeading: 'No.',
    wordHeading: 'Word',
    labelHeading: 'Label',
    name: 'Name',
    score: 'Score',
    cardFronts: 'Cards {sheet}: fronts',
    cardBacks: 'Cards {sheet}: backs',
    today: 'Today ({count})',
    continueDrill: 'Continue ({place} / {total})',
    startInOrder: 'Start in order',
    shuffle: 'Shuffle',
    reviewMissed: 'Review missed ({count})',
    filter: 'Filter',
    resetProgress: 'Reset progress',
    confirmReset: 'Forget every mark made on this site?',
    drillDone: 'Drill done: {knew} knew it, {missed} missed, of {total}.',
    drillStopped: 'Drill stopped: {seen} seen, {knew} knew it, {missed} missed, {left} left.',
    newPerDay: 'New words a day',
    saveProgress: 'Save progress',
    loadProgress: 'Load progress',
    progressFile: '{title} progress {date}',
    notProgress: 'This is not a progress file.',
    otherTitle: 'This progress was saved from “{title}”. Add it to this site’s marks?',
    progressLoaded: 'Progress loaded. Words updated: {count}.',
    missed: 'Missed',
    knewIt: 'Knew it',
    say: 'Say',
    stop: 'Stop',
    prev: 'Prev',
    next: 'Next',
    place: '{place} / {total}',
    keys: 'Keys: Space or Enter, answer; → or N, next; ← or P, previous; X or 1, missed; O or 2, knew it; S, say; I or Esc, index.',
    indexKeys: 'Keys: /, filter; T, today; S, shuffle; R, review missed; C, continue; ?, these keys; Esc, close.',
    mode: 'Mode',
    modeShow: 'Show',
    modeType: 'Type',
    modeChoose: 'Choose',
    typeAnswer: 'Your answer',
    check: 'Check',
    right: 'Right.',
    notRight: 'Not right.',
    typed: 'Typed:',
    expected: 'Expected:',
    iWasRight: 'I was right',
    typeKeys: 'Keys: Enter, check, then next; Esc, leave the field; after a check, O or 2, I was right; X or 1, missed; S, say; I, index.',
    chooseKeys: 'Keys: 1 to 4, choose; then Enter or N, next; S, say; I or Esc, index.',
    keysHint: 'Keys: ?',
    notSaved: 'Marks are not being saved in this browser.',
    setTest: 'Set the test',
    setCards: 'Choose the cards',
    range: 'Range',
    fromNumber: 'From No.',
    toNumber: 'To No.',
    allLabels: 'All',
    count: 'Questions',
    direction: 'Direction',
    wordToAnswer: 'Word → answer',
    answerToWord: 'Answer → word',
    mixed: 'Mixed',
    order: 'Order',
    listOrder: 'List order',
    version: 'Version {version}',
    addKey: 'Add the answer key',
    answerKey: 'Answer key',
    question: 'Question',
    className: 'Class',
    seat: 'No.',
    noWords: 'No word fits these choices.',
    cutShort: 'The first {shown} of {total} words: choose a range for the others.',
    share: 'Share',
    shareTitle: 'Scan to open this site',
    qrCode: 'QR code of this site\'s address',
    close: 'Close',
  };

  if (typeof module === 'object') module.exports = texts;
  else Object.assign((globalThis.tangocho ??= {}).texts ??= {}, texts);
})();
)js"};

const Texts kJapanese = {
    "一覧", "答え", "前へ", "次へ", "印刷", "小テスト",
    "このページはオフライン用に保存されていません。"
    "インターネットにつながってから開いてください。",
    "番号", "単語", "分類",
    "名前", "得点",
    "語", "語",
    "カード", "範囲ごとのページ", "カード ", "（表）", "カード ", "（裏）",
    "<main class=\"st\" style=\"--state-new: '新しい'; --state-due: '復習'; "
    "--state-missed: 'まだ'; --state-knew: '覚えた'\">\n",
    R"js(// drill_texts.js: the drill's texts in the site's language, written by
// tangocho from its table of interface texts; {name} is filled in.
'use strict';

(() => {
  const texts = {
    answer: '答え',
    testSheet: '小テスト',
    numberHeading: '番号',
    wordHeading: '単語',
    labelHeading: '分類',
    name: '名前',
    score: '得点',
    cardFronts: 'カード {sheet}（表）',
    cardBacks: 'カード {sheet}（裏）',
    today: '今日の学習（{count}）',
    continueDrill: '続ける（{place} / {total}）',
    startInOrder: '順番に',
    shuffle: 'シャッフル',
    reviewMissed: 'まちがえた単語（{count}）',
    filter: '絞り込み',
    resetProgress: '記録を消す',
    confirmReset: 'このサイトでつけた記録をすべて消しますか？',
    drillDone: '練習おわり：{total}語のうち、覚えた {knew}、まだ {missed}。',
    drillStopped: '練習をやめました：見た {seen}、覚えた {knew}、まだ {missed}、残り {left}。',
    newPerDay: '1日の新しい単語',
    saveProgress: '進み具合を保存',
    loadProgress: '進み具合を読み込む',
    progressFile: '{title} 進み具合 {date}',
    notProgress: 'これは進み具合のファイルではありません。',
    otherTitle: '「{title}」で保存した進み具合です。このサイトの記録に加えますか？',
    progressLoaded: '進み具合を読み込みました。更新した単語：{count}',
    missed: 'まだ',
    knewIt: '覚えた',
    say: '読み上げ',
    stop: 'やめる',
    prev: '前へ',
    next: '次へ',
    place: '{place} / {total}',
    keys: 'キー：Space か Enter で答え、→ か N で次へ、← か P で前へ、X か 1 でまだ、O か 2 で覚えた、S で読み上げ、I か Esc で一覧。',
    indexKeys: 'キー：/ で絞り込み、T で今日の学習、S でシャッフル、R でまちがえた単語、C で続ける、? でこの一覧、Esc で閉じる。',
    mode: '出題のしかた',
    modeShow: '答えを見る',
    modeType: '入力する',
    modeChoose: '4つから選ぶ',
    typeAnswer: '答えを入力',
    check: '答え合わせ',
    right: '正解。',
    notRight: '不正解。',
    typed: '入力：',
    expected: '正解：',
    iWasRight: '合っていた',
    typeKeys: 'キー：Enter で答え合わせ、もう一度で次へ、Esc で入力欄を出る、答え合わせの後は O か 2 で合っていた、X か 1 でまだ、S で読み上げ、I で一覧。',
    chooseKeys: 'キー：1～4 で選ぶ、その後 Enter か N で次へ、S で読み上げ、I か Esc で一覧。',
    keysHint: 'キー：?',
    notSaved: 'このブラウザーでは記録が保存されません。',
    setTest: '小テストの設定',
    setCards: 'カードの設定',
    range: '範囲',
    fromNumber: '最初の番号',
    toNumber: '最後の番号',
    allLabels: 'すべて',
    count: '問題数',
    direction: '出題の向き',
    wordToAnswer: '単語→答え',
    answerToWord: '答え→単語',
    mixed: 'まぜる',
    order: '順番',
    listOrder: 'リストの順',
    version: '{version}版',
    addKey: '解答を付ける',
    answerKey: '解答',
    question: '問題',
    className: '組',
    seat: '番',
    noWords: 'この条件に合う単語はありません。',
    cutShort: '{total}語のうち最初の{shown}語です。ほかは範囲を選んでください。',
    share: '共有',
    shareTitle: '読み取ってこのサイトを開く',
    qrCode: 'このサイトのアドレスの二次元コード',
    close: '閉じる',
  };

  if (typeof module === 'object') module.exports = texts;
  else Object.assign((globalThis.tangocho ??= {}).texts ??= {}, texts);
})();
)js"};

const Texts& TextsOf(const Site& site) {
  return site.ui_lang == "ja" ? kJapanese : kEnglish;
}

// The texts file `file` of `site`, its byte order mark aside: the lines
// of drill_texts.js that hold its texts, under its own head.
std::string PageTextsFile(const Site& site, const PageTexts& file) {
  const std::string& every = TextsOf(site).drill_texts;
  const std::string opening = "  const texts = {\n";
  const size_t first = every.find(opening) + opening.size();
  const size_t end = every.find("  };\n");
  std::string lines;
  for (size_t at = first; at < end;) {
    const size_t after = every.find('\n', at) + 1;
    const std::string line = every.substr(at, after - at);
    const std::string key = line.substr(4, line.find(':') - 4);
    if (std::find(file.keys.begin(), file.keys.end(), key) != file.keys.end()) {
      lines += line;
    }
    at = after;
  }
  return "// " + file.name + ": " + file.whose +
         " texts in the site's language, written by\n"
         "// tangocho from its table of interface texts; {name} is filled "
         "in.\n"
         "'use strict';\n"
         "\n"
         "(() => {\n" +
         opening + lines + every.substr(end);
}

// The page's one script `joined` of `site`, its byte order mark aside:
// its head, its texts file, then its parts as they are in `assets`.
std::string JoinedScriptFile(const Site& site, const JoinedScript& joined,
                             const std::string& assets) {
  const auto texts = std::find_if(
      std::begin(kPageTexts), std::end(kPageTexts),
      [&](const PageTexts& each) { return each.name == joined.texts; });
  std::string file = joined.head + PageTextsFile(site, *texts);
  for (const std::string& part : joined.parts) {
    file += tangocho_test::ReadFileBytes(assets + part);
  }
  return file;
}

// The head, up to the attributes of <body>, which `body` holds, loading
// `scripts`.
std::string Head(const Site& site, const std::string& title,
                 const std::string& kind, const std::string& body,
                 const std::vector<std::string>& scripts) {
  std::string head =
      kByteOrderMark +
      "<!doctype html>\n"
      "<html lang=\"" + site.ui_lang + "\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<meta name=\"generator\" content=\"tangocho\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, "
      "initial-scale=1, viewport-fit=cover\">\n"
      "<title>" + title + "</title>\n"
      "<link rel=\"stylesheet\" href=\"style.css\">\n"
      "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
      "<link rel=\"icon\" href=\"icon-192.png\">\n";
  for (const std::string& script : scripts) {
    head += "<script src=\"" + script + "\" defer></script>\n";
  }
  return head + "</head>\n<body class=\"" + kind + "\"" + body + ">\n";
}

// The scripts of the index: the drill's (which load sharing where the
// site is served).
std::vector<std::string> IndexScripts() { return kIndexDrillScripts; }

// The handout's: the texts, the QR code library and sharing.
const std::vector<std::string> kHandoutScripts = {"drill_texts.js",
                                                  "qrcode.js", "share.js"};
// The test sheet's and the cards': those, the entries and the sheets'.
const std::vector<std::string> kSetSheetScripts = {
    "drill_texts.js", "qrcode.js", "share.js", "sheet_words.js", "sheets.js"};

// ` name="value"`, the value's '"' escaped: the rest of page text is
// escaped already.
std::string Attribute(const std::string& name, const std::string& text) {
  std::string value;
  for (char c : text) value += c == '"' ? std::string("&quot;") : std::string(1, c);
  return " " + name + "=\"" + value + "\"";
}

// What the handout tells the sharing script: the sheet and the title.
std::string PageAttributesOfSheet(const Site& site, const std::string& sheet) {
  return Attribute("data-sheet", sheet) + Attribute("data-title", site.title);
}

// What the index and the word pages tell the scripts of their site. The
// tests' titles hold no run of blanks to collapse.
std::string PageAttributes(const Site& site, const std::string& page) {
  return Attribute("data-page", page) + Attribute("data-title", site.title);
}

const std::string kTail = "</body>\n</html>\n";

std::string Count(const Site& site, size_t n) {
  const Texts& texts = TextsOf(site);
  return std::to_string(n) + (n == 1 ? texts.one_word : texts.words);
}

std::string WordText(const Entry& e) {
  return e.word_text.empty() ? e.word : e.word_text;
}

std::string AnswerText(const Entry& e) {
  return e.answer_text.empty() ? e.answer : e.answer_text;
}

std::string LabelText(const Entry& e) {
  return e.label_text.empty() ? e.label : e.label_text;
}

// data-key, where the list holds the word more than once.
std::string KeyAttribute(const Entry& e) {
  return e.key.empty() ? std::string() : Attribute("data-key", e.key);
}

// What a word page's <body> tells the scripts of the entry.
std::string EntryAttributes(const Entry& e) {
  return Attribute("data-number", e.number) +
         Attribute("data-word", WordText(e)) +
         Attribute("data-label", LabelText(e)) + KeyAttribute(e) +
         Attribute("data-answer", AnswerText(e));
}

// What a test sheet's and the cards' <body> tells the sheets' script:
// the sheet, the title and the fields' languages.
std::string SetSheetAttributes(const Site& site, const std::string& sheet) {
  std::string body = Attribute("data-sheet", sheet) +
                     Attribute("data-title", site.title);
  if (site.word_lang) body += Attribute("data-word-lang", *site.word_lang);
  if (site.answer_lang) {
    body += Attribute("data-answer-lang", *site.answer_lang);
  }
  if (site.label_lang) body += Attribute("data-label-lang", *site.label_lang);
  return body;
}

// A sheet's page up to <main>.
std::string SheetTop(const Site& site, const std::string& page,
                     const std::string& kind, const std::string& body,
                     const std::vector<std::string>& scripts,
                     const std::string& line, const std::string& links,
                     const std::string& parts) {
  return Head(site, page + " " + kDash + " " + site.title, kind, body,
              scripts) +
         "<header>\n"
         "<h1>" + site.title + "</h1>\n" +
         line + "\n"
         "<nav>" + links + "</nav>\n" + parts +
         "</header>\n"
         "<main>\n";
}

std::string SheetHead(const Site& site, const std::string& page,
                      const std::string& body,
                      const std::vector<std::string>& scripts,
                      const std::string& line, const std::string& links,
                      const std::string& parts) {
  const Texts& texts = TextsOf(site);
  return SheetTop(site, page, "sheet", body, scripts, line, links, parts) +
         "<table>\n"
         "<thead>\n"
         "<tr><th scope=\"col\">" + texts.number + "</th>"
         "<th scope=\"col\">" + texts.word + "</th>"
         "<th scope=\"col\">" + texts.answer + "</th>"
         "<th scope=\"col\">" + texts.label + "</th></tr>\n"
         "</thead>\n"
         "<tbody>\n";
}

std::string Link(const std::string& name, const std::string& text) {
  return "<a href=\"" + name + "\">" + text + "</a>";
}

// A long list's sheets come in parts of 500 entries: "test.html",
// "test-2.html" ...
const size_t kPartEntries = 500;

std::string PartName(const std::string& stem, size_t part) {
  return stem + (part == 0 ? "" : "-" + std::to_string(part + 1)) + ".html";
}

// The entries of part `part`.
std::vector<Entry> PartOf(const std::vector<Entry>& entries, size_t part) {
  const size_t first = std::min(entries.size(), part * kPartEntries);
  const size_t last = std::min(entries.size(), first + kPartEntries);
  return std::vector<Entry>(entries.begin() + static_cast<long>(first),
                            entries.begin() + static_cast<long>(last));
}

size_t PartCount(const std::vector<Entry>& entries) {
  return std::max<size_t>(1, (entries.size() + kPartEntries - 1) /
                                 kPartEntries);
}

// The links to every part of the sheet `stem`, by the numbers of their
// first and last entries, where there is more than one.
std::string PartLinks(const Site& site, const std::vector<Entry>& entries,
                      const std::string& stem, size_t part) {
  const size_t count = PartCount(entries);
  if (count == 1) return "";
  std::string links =
      "<nav class=\"parts\" aria-label=\"" + TextsOf(site).parts + "\">";
  for (size_t i = 0; i < count; ++i) {
    const std::vector<Entry> shown = PartOf(entries, i);
    links += std::string(i == 0 ? "" : " ") + "<a href=\"" +
             PartName(stem, i) + "\"" +
             (i == part ? " aria-current=\"page\"" : "") + ">" +
             shown.front().number + "\u2013" + shown.back().number + "</a>";
  }
  return links + "</nav>\n";
}

// `text` in single quotes, its ' and \\ escaped.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "'";
}

const std::string kSheetTail = "</tbody>\n</table>\n</main>\n" + kTail;

}  // namespace

std::string WordPage(const Site& site, const Entry& e,
                     const std::optional<std::string>& prev,
                     const std::optional<std::string>& next) {
  const Texts& texts = TextsOf(site);
  std::string links;
  if (prev) {
    links += "<a rel=\"prev\" href=\"word-" + *prev + ".html\">" +
             texts.prev + "</a>\n";
  }
  if (next) {
    links += "<a rel=\"next\" href=\"word-" + *next + ".html\">" +
             texts.next + "</a>\n";
  }
  std::string body = PageAttributes(site, "word") + EntryAttributes(e);
  if (site.word_lang) body += Attribute("data-word-lang", *site.word_lang);
  return Head(site,
              e.number + " " + WordText(e) + " " + kDash + " " + site.title,
              "card", body, kWordDrillScripts) +
         "<header><a href=\"index.html\">" + texts.index + "</a></header>\n"
         "<main>\n"
         "<p>" + e.number + " <small" + Lang(site.label_lang) + ">" + e.label +
         "</small></p>\n"
         "<h1" + Lang(site.word_lang) + ">" + e.word + "</h1>\n"
         "<details>\n"
         "<summary>" + texts.answer + "</summary>\n"
         "<div class=\"ans\"" + Lang(site.answer_lang) + ">" + e.answer +
         "</div>\n"
         "</details>\n"
         "</main>\n"
         "<nav>\n" + links + "</nav>\n" + kTail;
}

std::string IndexPage(const Site& site, const std::vector<Entry>& entries) {
  const Texts& texts = TextsOf(site);
  std::string page = Head(site, site.title, "idx",
                          PageAttributes(site, "index"), IndexScripts()) +
                     "<header>\n"
                     "<h1>" + site.title + "</h1>\n"
                     "<p>" + Count(site, entries.size()) + "</p>\n"
                     "<nav><a href=\"print.html\">" + texts.print + "</a> "
                     "<a href=\"test.html\">" + texts.test_sheet + "</a> "
                     "<a href=\"cards.html\">" + texts.cards +
                     "</a></nav>\n"
                     "</header>\n" +
                     texts.main +
                     "<ul>\n";
  // The rows in lists of fifty; each row carries its answer.
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (i > 0 && i % 50 == 0) page += "</ul>\n<ul>\n";
    page += "<li" + Attribute("data-number", e.number) +
            Attribute("data-word", WordText(e)) +
            Attribute("data-label", LabelText(e)) + KeyAttribute(e) +
            Attribute("data-answer", AnswerText(e)) + "><a href=\"word-" +
            e.number + ".html\"><span>" + e.number + "</span> <b" +
            Lang(site.word_lang) + ">" + WordText(e) + "</b> <small" +
            Lang(site.label_lang) + ">" + LabelText(e) + "</small></a></li>\n";
  }
  return page + "</ul>\n</main>\n" + kTail;
}

std::string Handout(const Site& site, const std::vector<Entry>& entries,
                    size_t part) {
  const Texts& texts = TextsOf(site);
  std::string page = SheetHead(
      site, texts.print, PageAttributesOfSheet(site, "print"),
      kHandoutScripts, "<p>" + Count(site, entries.size()) + "</p>",
      Link("index.html", texts.index) + " " +
          Link(PartName("test", part), texts.test_sheet) + " " +
          Link(PartName("cards", part), texts.cards),
      PartLinks(site, entries, "print", part));
  for (const Entry& e : PartOf(entries, part)) {
    page += "<tr><td>" + e.number + "</td><td" + Lang(site.word_lang) + ">" +
            e.word + "</td><td" + Lang(site.answer_lang) + ">" + e.answer +
            "</td><td" + Lang(site.label_lang) + ">" + e.label + "</td></tr>\n";
  }
  return page + kSheetTail;
}

std::string TestSheet(const Site& site, const std::vector<Entry>& entries,
                      size_t part) {
  const Texts& texts = TextsOf(site);
  const std::vector<Entry> shown = PartOf(entries, part);
  std::string page = SheetHead(
      site, texts.test_sheet, SetSheetAttributes(site, "test"),
      kSetSheetScripts,
      "<p class=\"fill\">" + texts.name + " <span></span> " + texts.score +
          " <span></span> / " + std::to_string(shown.size()) + "</p>",
      Link("index.html", texts.index) + " " +
          Link(PartName("print", part), texts.print) + " " +
          Link(PartName("cards", part), texts.cards),
      PartLinks(site, entries, "test", part));
  for (const Entry& e : shown) {
    page += "<tr><td>" + e.number + "</td><td" + Lang(site.word_lang) + ">" +
            e.word + "</td><td></td><td" + Lang(site.label_lang) + ">" +
            e.label + "</td></tr>\n";
  }
  return page + kSheetTail;
}

std::string NotKeptPage(const Site& site) {
  const Texts& texts = TextsOf(site);
  return Head(site, site.title, "idx", "", {}) +
         "<header>\n<h1>" + site.title + "</h1>\n</header>\n<main>\n"
         "<p>" + texts.not_kept + "</p>\n"
         "<nav><a href=\"index.html\">" + texts.index + "</a></nav>\n"
         "</main>\n" + kTail;
}

std::string Manifest(const Site& site, const std::string& name) {
  return "{\n"
         "  \"name\": \"" + name + "\",\n"
         "  \"lang\": \"" + site.ui_lang + "\",\n"
         "  \"start_url\": \"index.html\",\n"
         "  \"scope\": \"./\",\n"
         "  \"display\": \"standalone\",\n"
         "  \"background_color\": \"#fbfaf7\",\n"
         "  \"theme_color\": \"#fbfaf7\",\n"
         "  \"icons\": [\n"
         "    {\"src\": \"icon-192.png\", \"sizes\": \"192x192\", "
         "\"type\": \"image/png\"},\n"
         "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", "
         "\"type\": \"image/png\"},\n"
         "    {\"src\": \"icon-512.png\", \"sizes\": \"512x512\", "
         "\"type\": \"image/png\", \"purpose\": \"maskable\"}\n"
         "  ]\n"
         "}\n";
}

std::string OfflineVersion(const std::vector<std::string>& files) {
  std::string bytes;
  for (const std::string& file : files) bytes += file;
  // Eight bytes at a time as a little-endian word, xored in, multiplied
  // and folded; then the last bytes with their count in the top byte, and
  // the count of all bytes.
  uint64_t hash = 0x9E3779B97F4A7C15u;
  auto mix = [&hash](uint64_t word) {
    hash ^= word;
    hash *= 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 33;
  };
  auto word_at = [&bytes](size_t at, size_t count) {
    uint64_t word = 0;
    for (size_t i = 0; i < count; ++i) {
      word |= uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    return word;
  };
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) mix(word_at(at, 8));
  const size_t left = bytes.size() - at;
  mix(word_at(at, left) ^ (uint64_t{left} << 56));
  mix(bytes.size());
  const char* digits = "0123456789abcdef";
  std::string hex;
  for (int shift = 60; shift >= 0; shift -= 4) hex += digits[(hash >> shift) & 15];
  return hex;
}

std::string OfflineScript(const Site& site, const std::string& version,
                          const std::string& page_numbers) {
  std::string missing = "\\ufeff";
  for (char c : NotKeptPage(site).substr(kByteOrderMark.size())) {
    if (c == '\n') {
      missing += "\\n";
    } else {
      if (c == '\'' || c == '\\') missing += '\\';
      missing += c;
    }
  }
  return kByteOrderMark +
         "// offline.js: written by tangocho for this site. What the service\n"
         "// worker below keeps of it is said here; the rest is the same for\n"
         "// every site.\n"
         "'use strict';\n"
         "\n"
         "const offline = {\n"
         "  version: '" + version + "',\n"
         "  files: ['index.html', 'print.html', 'test.html', 'cards.html', "
         "'style.css', 'drill_texts.js', 'index.js', 'word.js', "
         "'progress_texts.js', 'drill_progress.js', "
         "'share_texts.js', 'mode_texts.js', 'drill_answers.js', "
         "'drill_modes.js', 'sheet_words.js', 'qrcode.js', "
         "'share.js', 'sheets.js', 'icon-192.png', 'icon-512.png', "
         "'manifest.webmanifest'],\n"
         "  pageNumbers: '" + page_numbers + "',\n"
         "  missing: '" + missing + "',\n"
         "};\n\n" +
         tangocho_test::ReadFileBytes(TANGOCHO_SOURCE_DIR
                                      "/src/pages/assets/offline.js");
}

std::string Cards(const Site& site, const std::vector<Entry>& all,
                  size_t part) {
  const Texts& texts = TextsOf(site);
  std::string page = SheetTop(
      site, texts.cards, "sheet cards", SetSheetAttributes(site, "cards"),
      kSetSheetScripts, "<p>" + Count(site, all.size()) + "</p>",
      Link("index.html", texts.index) + " " +
          Link(PartName("print", part), texts.print) + " " +
          Link(PartName("test", part), texts.test_sheet),
      PartLinks(site, all, "cards", part));
  const std::vector<Entry> entries = PartOf(all, part);
  // Sheets are numbered on from the parts before.
  const size_t sheets_before = part * kPartEntries / 10;
  const std::string empty = "<div class=\"cardcell\"></div>\n";
  for (size_t first = 0; first < entries.size(); first += 10) {
    std::string fronts;
    std::string backs;
    for (size_t i = first; i < first + 10 && i < entries.size(); i += 2) {
      // A row: the left card and the right, or an empty cell; the backs
      // the other way round.
      std::string row_backs[2] = {empty, empty};
      for (size_t j = i; j < i + 2; ++j) {
        if (j >= entries.size()) {
          fronts += empty;
          continue;
        }
        const Entry& e = entries[j];
        fronts += "<div class=\"cardcell\"><small>" + e.number +
                  "</small><b" + Lang(site.word_lang) + ">" + e.word +
                  "</b><small" + Lang(site.label_lang) + ">" + e.label +
                  "</small></div>\n";
        row_backs[j - i] = "<div class=\"cardcell\"><small>" + e.number +
                           "</small><b" +
                           Lang(site.answer_lang) + ">" + e.answer +
                           "</b></div>\n";
      }
      backs += row_backs[1] + row_backs[0];
    }
    const std::string sheet = std::to_string(sheets_before + first / 10 + 1);
    page += "<section class=\"cardsheet\">\n<h2>" + texts.fronts_before +
            sheet + texts.fronts_after;
    page += "</h2>\n<div class=\"cardgrid\">\n" + fronts;
    page += "</div>\n</section>\n";
    page += "<section class=\"cardsheet back\">\n<h2>" +
            texts.backs_before + sheet + texts.backs_after;
    page += "</h2>\n<div class=\"cardgrid\">\n" + backs;
    page += "</div>\n</section>\n";
  }
  return page + "</main>\n" + kTail;
}

std::string SheetWords(const std::vector<Entry>& entries) {
  std::string script =
      kByteOrderMark +
      "// sheet_words.js: the entries the test sheet and the cards are made\n"
      "// of, in list order: number, word, answer and label as the index\n"
      "// shows them. tangocho writes it with the pages.\n"
      "'use strict';\n"
      "\n"
      "(globalThis.tangocho ?\?= {}).sheetWords = [\n";
  for (const Entry& e : entries) {
    script += "[" + Quoted(e.number) + "," + Quoted(WordText(e)) + "," +
              Quoted(AnswerText(e)) + "," + Quoted(LabelText(e)) + "],\n";
  }
  return script + "];\n";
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
  for (size_t part = 0; part < PartCount(entries); ++part) {
    files[PartName("print", part)] = Handout(site, entries, part);
    files[PartName("test", part)] = TestSheet(site, entries, part);
    files[PartName("cards", part)] = Cards(site, entries, part);
  }
  files["sheet_words.js"] = SheetWords(entries);
  const std::string assets = TANGOCHO_SOURCE_DIR "/src/pages/assets/";
  files["style.css"] =
      kByteOrderMark + tangocho_test::ReadFileBytes(assets + "style.css");
  for (const std::string& script : kScripts) {
    std::string& file = files[script];
    const auto texts =
        std::find_if(std::begin(kPageTexts), std::end(kPageTexts),
                     [&](const PageTexts& each) { return each.name == script; });
    file = kByteOrderMark;
    const auto joined = std::find_if(
        std::begin(kJoinedScripts), std::end(kJoinedScripts),
        [&](const JoinedScript& each) { return each.name == script; });
    if (joined != std::end(kJoinedScripts)) {
      file += JoinedScriptFile(site, *joined, assets);
      continue;
    }
    file += script == "drill_texts.js"      ? TextsOf(site).drill_texts
            : texts != std::end(kPageTexts) ? PageTextsFile(site, *texts)
                                            : tangocho_test::ReadFileBytes(
                                                  assets + script);
  }
  for (const std::string script : {"share.js", "sheets.js"}) {
    files[script] = kByteOrderMark;
    files[script] += tangocho_test::ReadFileBytes(assets + script);
  }
  files["qrcode.js"] =
      kByteOrderMark +
      tangocho_test::ReadFileBytes(TANGOCHO_SOURCE_DIR
                                   "/third_party/qrcode-generator/qrcode.js");
  for (const std::string icon : {"icon-192.png", "icon-512.png"}) {
    files[icon] = tangocho_test::ReadFileBytes(assets + icon);
  }
  // The tests' titles hold no '&', '<', '>' or '"'.
  files["manifest.webmanifest"] = Manifest(site, site.title);

  // The version is a hash of the other files, in the order they are
  // written; a site of up to 2,000 words keeps them all offline.
  std::vector<std::string> written;
  std::string page_numbers;
  for (const Entry& e : entries) {
    written.push_back(files["word-" + e.number + ".html"]);
    if (entries.size() <= 2000) {
      page_numbers += (page_numbers.empty() ? "" : " ") + e.number;
    }
  }
  written.push_back(files["index.html"]);
  for (const std::string stem : {"print", "test", "cards"}) {
    for (size_t part = 0; part < PartCount(entries); ++part) {
      written.push_back(files[PartName(stem, part)]);
    }
  }
  for (const std::string name : {"sheet_words.js", "style.css"}) {
    written.push_back(files[name]);
  }
  for (const std::string& script : kScripts) written.push_back(files[script]);
  for (const std::string name :
       {"qrcode.js", "share.js", "sheets.js", "icon-192.png", "icon-512.png",
        "manifest.webmanifest"}) {
    written.push_back(files[name]);
  }
  files["offline.js"] =
      OfflineScript(site, OfflineVersion(written), page_numbers);
  return files;
}

}  // namespace expected_modern
