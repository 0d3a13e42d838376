#ifndef TANGOCHO_PAGES_INTERFACE_TEXTS_H_
#define TANGOCHO_PAGES_INTERFACE_TEXTS_H_

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "pages/ui_language.h"

namespace tangocho {

// Who shows a text: the pages' own mark-up (modern_pages.cc, and the page
// the offline service worker answers with), the drill's scripts (as
// tangocho.texts.KEY, from the drill_texts.js the program writes of these
// rows), or both.
enum class TextReader : uint8_t {
  kPages,
  kScripts,
  kBoth,
};

// Which pages' scripts read a text, one bit each, so that a page loads
// the texts of its own scripts and no others (drill_texts_script.h): the
// index's (drill_index.js), the progress files' (drill_progress.js, which
// the index loads with its texts on a press), a word page's
// (drill_word.js), those of the drill's other modes (drill_modes.js,
// loaded with theirs), the sheets' (sheets.js), and sharing's (share.js,
// on the sheets, and with its texts on a served index). drill_page.js
// runs on the index and the word pages alike.
enum ScriptReaders : uint8_t {
  kNoScript = 0,
  kIndexScripts = 1 << 0,
  kProgressScripts = 1 << 1,
  kWordScripts = 1 << 2,
  kModeScripts = 1 << 3,
  kSheetScripts = 1 << 4,
  kShareScripts = 1 << 5,
};

// One text of the interface in every interface language. `{name}` stands
// for a number filled in where the text is shown; each language has the
// same ones. A text is plain: no '<', '&', '"' or control character, since
// the pages and the scripts write it as it stands.
struct InterfaceText {
  std::string_view key;  // the scripts' name for it: a JavaScript name
  TextReader reader;
  uint8_t scripts;  // the ScriptReaders bits of the scripts that read it
  std::string_view english;
  std::string_view japanese;
};

// Every text the modern pages and their drill show. To add one, add its
// row here, with its English and its Japanese, and use it: the pages by
// UiText(language, TextIndex("key")), the scripts by texts.key with the
// row read by kScripts or kBoth and the bits of the scripts that read it.
// Nothing else lists the texts. The Japanese is what a Japanese school
// prints: no English word but the keys' names.
inline constexpr InterfaceText kInterfaceTexts[] = {
    // The pages: the links between them, the word page's answer, the
    // sheets' titles and columns and the test sheet's lines to fill in.
    {"index", TextReader::kPages, kNoScript, "Index", "一覧"},
    {"answer", TextReader::kBoth, kSheetScripts, "Answer", "答え"},
    {"print", TextReader::kPages, kNoScript, "Print", "印刷"},
    {"testSheet", TextReader::kBoth, kSheetScripts, "Test sheet", "小テスト"},
    {"numberHeading", TextReader::kBoth, kSheetScripts, "No.", "番号"},
    {"wordHeading", TextReader::kBoth, kSheetScripts | kModeScripts, "Word",
     "単語"},
    {"labelHeading", TextReader::kBoth, kSheetScripts, "Label", "分類"},
    {"name", TextReader::kBoth, kSheetScripts, "Name", "名前"},
    {"score", TextReader::kBoth, kSheetScripts, "Score", "得点"},
    {"cards", TextReader::kPages, kNoScript, "Cards", "カード"},
    // The links to the parts of a long list's sheets.
    {"parts", TextReader::kPages, kNoScript, "Parts of the list",
     "範囲ごとのページ"},
    // A sheet of cards, its fronts and its backs.
    {"cardFronts", TextReader::kBoth, kSheetScripts, "Cards {sheet}: fronts",
     "カード {sheet}（表）"},
    {"cardBacks", TextReader::kBoth, kSheetScripts, "Cards {sheet}: backs",
     "カード {sheet}（裏）"},
    // What the site answers offline for a page it did not keep.
    {"notKept", TextReader::kPages, kNoScript,
     "This page was not kept for use offline. Open it again when online.",
     "このページはオフライン用に保存されていません。"
     "インターネットにつながってから開いてください。"},
    // How many words the index and the handout hold: one, or any other
    // number.
    {"oneWord", TextReader::kPages, kNoScript, "{count} word", "{count}語"},
    {"words", TextReader::kPages, kNoScript, "{count} words", "{count}語"},
    // The index's drill: today's words (those due, then new ones), a drill
    // left part way, and the other starts.
    {"today", TextReader::kScripts, kIndexScripts, "Today ({count})",
     "今日の学習（{count}）"},
    {"continueDrill", TextReader::kScripts, kIndexScripts,
     "Continue ({place} / {total})", "続ける（{place} / {total}）"},
    {"startInOrder", TextReader::kScripts, kIndexScripts, "Start in order",
     "順番に"},
    {"shuffle", TextReader::kScripts, kIndexScripts, "Shuffle", "シャッフル"},
    {"reviewMissed", TextReader::kScripts, kIndexScripts,
     "Review missed ({count})", "まちがえた単語（{count}）"},
    {"filter", TextReader::kScripts, kIndexScripts, "Filter", "絞り込み"},
    {"resetProgress", TextReader::kScripts, kIndexScripts, "Reset progress",
     "記録を消す"},
    {"confirmReset", TextReader::kScripts, kProgressScripts,
     "Forget every mark made on this site?",
     "このサイトでつけた記録をすべて消しますか？"},
    {"drillDone", TextReader::kScripts, kIndexScripts,
     "Drill done: {knew} knew it, {missed} missed, of {total}.",
     "練習おわり：{total}語のうち、覚えた {knew}、まだ {missed}。"},
    {"drillStopped", TextReader::kScripts, kIndexScripts,
     "Drill stopped: {seen} seen, {knew} knew it, {missed} missed, {left} "
     "left.",
     "練習をやめました：見た {seen}、覚えた {knew}、まだ {missed}、残り "
     "{left}。"},
    // The index's tools: new words a day, and the marks as a file, to
    // carry to another browser. The file is named after the site's title
    // and the day.
    {"newPerDay", TextReader::kScripts, kIndexScripts, "New words a day",
     "1日の新しい単語"},
    {"saveProgress", TextReader::kScripts, kIndexScripts, "Save progress",
     "進み具合を保存"},
    {"loadProgress", TextReader::kScripts, kIndexScripts, "Load progress",
     "進み具合を読み込む"},
    {"progressFile", TextReader::kScripts, kProgressScripts,
     "{title} progress {date}", "{title} 進み具合 {date}"},
    {"notProgress", TextReader::kScripts, kProgressScripts,
     "This is not a progress file.",
     "これは進み具合のファイルではありません。"},
    {"otherTitle", TextReader::kScripts, kProgressScripts,
     "This progress was saved from \u201c{title}\u201d. Add it to this "
     "site\u2019s marks?",
     "「{title}」で保存した進み具合です。このサイトの記録に加えますか？"},
    {"progressLoaded", TextReader::kScripts, kProgressScripts,
     "Progress loaded. Words updated: {count}.",
     "進み具合を読み込みました。更新した単語：{count}"},
    // A row's state, beside its word: the index names them for the
    // style sheet, and the drill gives a row the class of its state.
    {"stateNew", TextReader::kPages, kNoScript, "new", "新しい"},
    {"stateDue", TextReader::kPages, kNoScript, "due", "復習"},
    {"stateMissed", TextReader::kPages, kNoScript, "missed", "まだ"},
    {"stateKnew", TextReader::kPages, kNoScript, "knew it", "覚えた"},
    // A word page's drill.
    {"missed", TextReader::kScripts, kWordScripts, "Missed", "まだ"},
    {"knewIt", TextReader::kScripts, kWordScripts, "Knew it", "覚えた"},
    {"say", TextReader::kScripts, kWordScripts, "Say", "読み上げ"},
    {"stop", TextReader::kScripts, kWordScripts, "Stop", "やめる"},
    // The page's own links; the scripts add one where a drill needs a
    // link the page has not (the list's first or last page).
    {"prev", TextReader::kBoth, kWordScripts, "Prev", "前へ"},
    {"next", TextReader::kBoth, kWordScripts, "Next", "次へ"},
    {"place", TextReader::kScripts, kWordScripts, "{place} / {total}",
     "{place} / {total}"},
    {"keys", TextReader::kScripts, kWordScripts | kModeScripts,
     "Keys: Space or Enter, answer; \u2192 or N, next; \u2190 or P, "
     "previous; X or 1, missed; O or 2, knew it; S, say; I or Esc, index.",
     "キー：Space か Enter で答え、\u2192 か N で次へ、\u2190 か P で前へ、"
     "X か 1 でまだ、O か 2 で覚えた、S で読み上げ、I か Esc で一覧。"},
    {"indexKeys", TextReader::kScripts, kIndexScripts,
     "Keys: /, filter; T, today; S, shuffle; R, review missed; C, "
     "continue; ?, these keys; Esc, close.",
     "キー：/ で絞り込み、T で今日の学習、S でシャッフル、R でまちがえた単語、"
     "C で続ける、? でこの一覧、Esc で閉じる。"},
    // The index's choice of how every start drills: the direction (the
    // test sheet's texts) and the mode.
    {"mode", TextReader::kScripts, kIndexScripts, "Mode", "出題のしかた"},
    {"modeShow", TextReader::kScripts, kIndexScripts, "Show", "答えを見る"},
    {"modeType", TextReader::kScripts, kIndexScripts, "Type", "入力する"},
    {"modeChoose", TextReader::kScripts, kIndexScripts, "Choose",
     "4つから選ぶ"},
    // A word page drilled by typing or by choosing: the field, its
    // check, how it went, and what was typed beside what was expected.
    {"typeAnswer", TextReader::kScripts, kModeScripts, "Your answer",
     "答えを入力"},
    {"check", TextReader::kScripts, kModeScripts, "Check", "答え合わせ"},
    {"right", TextReader::kScripts, kModeScripts, "Right.", "正解。"},
    {"notRight", TextReader::kScripts, kModeScripts, "Not right.", "不正解。"},
    {"typed", TextReader::kScripts, kModeScripts, "Typed:", "入力："},
    {"expected", TextReader::kScripts, kModeScripts, "Expected:", "正解："},
    {"iWasRight", TextReader::kScripts, kModeScripts, "I was right",
     "合っていた"},
    {"typeKeys", TextReader::kScripts, kModeScripts,
     "Keys: Enter, check, then next; Esc, leave the field; after a check, "
     "O or 2, I was right; X or 1, missed; S, say; I, index.",
     "キー：Enter で答え合わせ、もう一度で次へ、Esc で入力欄を出る、"
     "答え合わせの後は O か 2 で合っていた、X か 1 でまだ、S で読み上げ、"
     "I で一覧。"},
    {"chooseKeys", TextReader::kScripts, kModeScripts,
     "Keys: 1 to 4, choose; then Enter or N, next; S, say; I or Esc, index.",
     "キー：1～4 で選ぶ、その後 Enter か N で次へ、S で読み上げ、I か Esc "
     "で一覧。"},
    // Either page, on a device with a keyboard: what shows the keys.
    {"keysHint", TextReader::kScripts, kIndexScripts | kWordScripts, "Keys: ?",
     "キー：?"},
    // Either page, once, when storage refuses a mark.
    {"notSaved", TextReader::kScripts, kIndexScripts | kWordScripts,
     "Marks are not being saved in this browser.",
     "このブラウザーでは記録が保存されません。"},
    // The test sheet and the cards as the teacher sets them.
    {"setTest", TextReader::kScripts, kSheetScripts, "Set the test",
     "小テストの設定"},
    {"setCards", TextReader::kScripts, kSheetScripts, "Choose the cards",
     "カードの設定"},
    {"range", TextReader::kScripts, kSheetScripts, "Range", "範囲"},
    {"fromNumber", TextReader::kScripts, kSheetScripts, "From No.",
     "最初の番号"},
    {"toNumber", TextReader::kScripts, kSheetScripts, "To No.", "最後の番号"},
    {"allLabels", TextReader::kScripts, kSheetScripts, "All", "すべて"},
    {"count", TextReader::kScripts, kSheetScripts, "Questions", "問題数"},
    {"direction", TextReader::kScripts, kIndexScripts | kSheetScripts,
     "Direction", "出題の向き"},
    {"wordToAnswer", TextReader::kScripts, kIndexScripts | kSheetScripts,
     "Word \u2192 answer", "単語\u2192答え"},
    {"answerToWord", TextReader::kScripts, kIndexScripts | kSheetScripts,
     "Answer \u2192 word", "答え\u2192単語"},
    {"mixed", TextReader::kScripts, kSheetScripts, "Mixed", "まぜる"},
    {"order", TextReader::kScripts, kSheetScripts, "Order", "順番"},
    {"listOrder", TextReader::kScripts, kSheetScripts, "List order",
     "リストの順"},
    {"version", TextReader::kScripts, kSheetScripts, "Version {version}",
     "{version}版"},
    {"addKey", TextReader::kScripts, kSheetScripts, "Add the answer key",
     "解答を付ける"},
    {"answerKey", TextReader::kScripts, kSheetScripts, "Answer key", "解答"},
    {"question", TextReader::kScripts, kSheetScripts, "Question", "問題"},
    {"className", TextReader::kScripts, kSheetScripts, "Class", "組"},
    {"seat", TextReader::kScripts, kSheetScripts, "No.", "番"},
    {"noWords", TextReader::kScripts, kSheetScripts,
     "No word fits these choices.", "この条件に合う単語はありません。"},
    {"cutShort", TextReader::kScripts, kSheetScripts,
     "The first {shown} of {total} words: choose a range for the others.",
     "{total}語のうち最初の{shown}語です。ほかは範囲を選んでください。"},
    // Sharing the site's address where it is served.
    {"share", TextReader::kScripts, kShareScripts, "Share", "共有"},
    {"shareTitle", TextReader::kScripts, kShareScripts,
     "Scan to open this site", "読み取ってこのサイトを開く"},
    {"qrCode", TextReader::kScripts, kShareScripts,
     "QR code of this site's address", "このサイトのアドレスの二次元コード"},
    {"close", TextReader::kScripts, kShareScripts, "Close", "閉じる"},
};

// The row of `key`, found while compiling: a key the table lacks does not
// compile.
consteval size_t TextIndex(std::string_view key) {
  for (size_t i = 0; i < std::size(kInterfaceTexts); ++i) {
    if (kInterfaceTexts[i].key == key) return i;
  }
  throw "no interface text has this key";
}

// The text of row `index` in `language`.
constexpr std::string_view UiText(UiLanguage language, size_t index) {
  const InterfaceText& text = kInterfaceTexts[index];
  return language == UiLanguage::kJapanese ? text.japanese : text.english;
}

}  // namespace tangocho

#endif  // TANGOCHO_PAGES_INTERFACE_TEXTS_H_
