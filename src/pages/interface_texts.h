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

// One text of the interface in every interface language. `{name}` stands
// for a number filled in where the text is shown; each language has the
// same ones. A text is plain: no '<', '&', '"' or control character, since
// the pages and the scripts write it as it stands.
struct InterfaceText {
  std::string_view key;  // the scripts' name for it: a JavaScript name
  TextReader reader;
  std::string_view english;
  std::string_view japanese;
};

// Every text the modern pages and their drill show. To add one, add its
// row here, with its English and its Japanese, and use it: the pages by
// UiText(language, TextIndex("key")), the scripts by texts.key with the
// row read by kScripts or kBoth. Nothing else lists the texts. The
// Japanese is what a Japanese school prints: no English word but the
// keys' names.
inline constexpr InterfaceText kInterfaceTexts[] = {
    // The pages: the links between them, the word page's answer, the
    // sheets' titles and columns and the test sheet's lines to fill in.
    {"index", TextReader::kPages, "Index", "一覧"},
    {"answer", TextReader::kBoth, "Answer", "答え"},
    {"print", TextReader::kPages, "Print", "印刷"},
    {"testSheet", TextReader::kBoth, "Test sheet", "小テスト"},
    {"numberHeading", TextReader::kBoth, "No.", "番号"},
    {"wordHeading", TextReader::kPages, "Word", "単語"},
    {"labelHeading", TextReader::kBoth, "Label", "分類"},
    {"name", TextReader::kBoth, "Name", "名前"},
    {"score", TextReader::kBoth, "Score", "得点"},
    {"cards", TextReader::kPages, "Cards", "カード"},
    // The links to the parts of a long list's sheets.
    {"parts", TextReader::kPages, "Parts of the list", "範囲ごとのページ"},
    // A sheet of cards, its fronts and its backs.
    {"cardFronts", TextReader::kBoth, "Cards {sheet}: fronts",
     "カード {sheet}（表）"},
    {"cardBacks", TextReader::kBoth, "Cards {sheet}: backs",
     "カード {sheet}（裏）"},
    // What the site answers offline for a page it did not keep.
    {"notKept", TextReader::kPages,
     "This page was not kept for use offline. Open it again when online.",
     "このページはオフライン用に保存されていません。"
     "インターネットにつながってから開いてください。"},
    // How many words the index and the handout hold: one, or any other
    // number.
    {"oneWord", TextReader::kPages, "{count} word", "{count}語"},
    {"words", TextReader::kPages, "{count} words", "{count}語"},
    // The index's drill: today's words (those due, then new ones), a drill
    // left part way, and the other starts.
    {"today", TextReader::kScripts, "Today ({count})", "今日の学習（{count}）"},
    {"continueDrill", TextReader::kScripts, "Continue ({place} / {total})",
     "続ける（{place} / {total}）"},
    {"startInOrder", TextReader::kScripts, "Start in order", "順番に"},
    {"shuffle", TextReader::kScripts, "Shuffle", "シャッフル"},
    {"reviewMissed", TextReader::kScripts, "Review missed ({count})",
     "まちがえた単語（{count}）"},
    {"filter", TextReader::kScripts, "Filter", "絞り込み"},
    {"resetProgress", TextReader::kScripts, "Reset progress", "記録を消す"},
    {"confirmReset", TextReader::kScripts,
     "Forget every mark made on this site?",
     "このサイトでつけた記録をすべて消しますか？"},
    {"drillDone", TextReader::kScripts,
     "Drill done: {knew} knew it, {missed} missed, of {total}.",
     "練習おわり：{total}語のうち、覚えた {knew}、まだ {missed}。"},
    {"drillStopped", TextReader::kScripts,
     "Drill stopped: {seen} seen, {knew} knew it, {missed} missed, {left} "
     "left.",
     "練習をやめました：見た {seen}、覚えた {knew}、まだ {missed}、残り "
     "{left}。"},
    // The index's tools: new words a day, and the marks as a file, to
    // carry to another browser. The file is named after the site's title
    // and the day.
    {"newPerDay", TextReader::kScripts, "New words a day",
     "1日の新しい単語"},
    {"saveProgress", TextReader::kScripts, "Save progress", "進み具合を保存"},
    {"loadProgress", TextReader::kScripts, "Load progress",
     "進み具合を読み込む"},
    {"progressFile", TextReader::kScripts, "{title} progress {date}",
     "{title} 進み具合 {date}"},
    {"notProgress", TextReader::kScripts, "This is not a progress file.",
     "これは進み具合のファイルではありません。"},
    {"otherTitle", TextReader::kScripts,
     "This progress was saved from \u201c{title}\u201d. Add it to this "
     "site\u2019s marks?",
     "「{title}」で保存した進み具合です。このサイトの記録に加えますか？"},
    {"progressLoaded", TextReader::kScripts,
     "Progress loaded. Words updated: {count}.",
     "進み具合を読み込みました。更新した単語：{count}"},
    // A row's state, beside its word: the index names them for the
    // style sheet, and the drill gives a row the class of its state.
    {"stateNew", TextReader::kPages, "new", "新しい"},
    {"stateDue", TextReader::kPages, "due", "復習"},
    {"stateMissed", TextReader::kPages, "missed", "まだ"},
    {"stateKnew", TextReader::kPages, "knew it", "覚えた"},
    // A word page's drill.
    {"missed", TextReader::kScripts, "Missed", "まだ"},
    {"knewIt", TextReader::kScripts, "Knew it", "覚えた"},
    {"say", TextReader::kScripts, "Say", "読み上げ"},
    {"stop", TextReader::kScripts, "Stop", "やめる"},
    // The page's own links; the scripts add one where a drill needs a
    // link the page has not (the list's first or last page).
    {"prev", TextReader::kBoth, "Prev", "前へ"},
    {"next", TextReader::kBoth, "Next", "次へ"},
    {"place", TextReader::kScripts, "{place} / {total}", "{place} / {total}"},
    {"keys", TextReader::kScripts,
     "Keys: Space or Enter, answer; \u2192 or N, next; \u2190 or P, "
     "previous; X or 1, missed; O or 2, knew it; S, say; I or Esc, index.",
     "キー：Space か Enter で答え、\u2192 か N で次へ、\u2190 か P で前へ、"
     "X か 1 でまだ、O か 2 で覚えた、S で読み上げ、I か Esc で一覧。"},
    {"indexKeys", TextReader::kScripts,
     "Keys: /, filter; T, today; S, shuffle; R, review missed; C, "
     "continue; ?, these keys; Esc, close.",
     "キー：/ で絞り込み、T で今日の学習、S でシャッフル、R でまちがえた単語、"
     "C で続ける、? でこの一覧、Esc で閉じる。"},
    // Either page, on a device with a keyboard: what shows the keys.
    {"keysHint", TextReader::kScripts, "Keys: ?", "キー：?"},
    // Either page, once, when storage refuses a mark.
    {"notSaved", TextReader::kScripts,
     "Marks are not being saved in this browser.",
     "このブラウザーでは記録が保存されません。"},
    // The test sheet and the cards as the teacher sets them.
    {"setTest", TextReader::kScripts, "Set the test", "小テストの設定"},
    {"setCards", TextReader::kScripts, "Choose the cards", "カードの設定"},
    {"range", TextReader::kScripts, "Range", "範囲"},
    {"fromNumber", TextReader::kScripts, "From No.", "最初の番号"},
    {"toNumber", TextReader::kScripts, "To No.", "最後の番号"},
    {"allLabels", TextReader::kScripts, "All", "すべて"},
    {"count", TextReader::kScripts, "Questions", "問題数"},
    {"direction", TextReader::kScripts, "Direction", "出題の向き"},
    {"wordToAnswer", TextReader::kScripts, "Word \u2192 answer",
     "英語\u2192日本語"},
    {"answerToWord", TextReader::kScripts, "Answer \u2192 word",
     "日本語\u2192英語"},
    {"mixed", TextReader::kScripts, "Mixed", "まぜる"},
    {"order", TextReader::kScripts, "Order", "順番"},
    {"listOrder", TextReader::kScripts, "List order", "リストの順"},
    {"version", TextReader::kScripts, "Version {version}", "{version}版"},
    {"addKey", TextReader::kScripts, "Add the answer key", "解答を付ける"},
    {"answerKey", TextReader::kScripts, "Answer key", "解答"},
    {"question", TextReader::kScripts, "Question", "問題"},
    {"className", TextReader::kScripts, "Class", "組"},
    {"seat", TextReader::kScripts, "No.", "番"},
    {"noWords", TextReader::kScripts, "No word fits these choices.",
     "この条件に合う単語はありません。"},
    {"cutShort", TextReader::kScripts,
     "The first {shown} of {total} words: choose a range for the others.",
     "{total}語のうち最初の{shown}語です。ほかは範囲を選んでください。"},
    // Sharing the site's address where it is served.
    {"share", TextReader::kScripts, "Share", "共有"},
    {"shareTitle", TextReader::kScripts, "Scan to open this site",
     "読み取ってこのサイトを開く"},
    {"qrCode", TextReader::kScripts, "QR code of this site's address",
     "このサイトのアドレスの二次元コード"},
    {"close", TextReader::kScripts, "Close", "閉じる"},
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
