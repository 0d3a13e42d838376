#!/usr/bin/env bash
# The Windows build must write the same bytes as the Linux build. This runs
# tangocho.exe under wine and the Linux tangocho natively, each in a fresh
# folder holding the same word list, with the same bytes typed on standard
# input or the same command line, and compares the console text, the exit
# status and every file left in the folder byte for byte. It also checks
# that the .exe needs no DLL beyond those of Windows itself, and, on a
# console, that a typed name is read in the console's code page, that a
# console window of the program's own stays open until Enter, and that a
# list dropped onto the program gets its modern site in a folder beside it
# and has its index opened in the browser.
#
# Given the Windows ZIP instead of the .exe, it first checks what the ZIP
# holds, then runs everything with the tangocho.exe unzipped from it, as a
# Windows user gets it.
#
# Usage: tests/wine_same_bytes.sh LINUX_TANGOCHO WINDOWS_TANGOCHO_EXE_OR_ZIP
# Needs wine (wine64 is enough), the mingw-w64 objdump and, for a ZIP,
# unzip. The wine prefix is made beside the .exe or the ZIP on the first
# run.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 LINUX_TANGOCHO WINDOWS_TANGOCHO_EXE_OR_ZIP" >&2
  exit 2
fi
linux_exe=$(realpath "$1")
windows_exe=$(realpath "$2")
zip=""
if [[ $windows_exe == *.zip ]]; then zip=$windows_exe; fi
source_dir=$(realpath "$(dirname "$0")/..")
examples=$source_dir/examples

# Wine without a display, without its own chatter on stderr, and without
# the .NET and HTML engines it would otherwise offer to install. C.UTF-8
# gives the ANSI code page 1252 and UTF-8 names for the Linux files.
export WINEPREFIX="$(dirname "$windows_exe")/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine_env=(env LC_ALL=C.UTF-8 LANG=C.UTF-8)

work=$(mktemp -d "${TMPDIR:-/tmp}/tangocho-wine-XXXXXX")
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok    $1"; }
fail() { failed=$((failed + 1)); echo "FAIL  $1"; }

# --- wine's first start ---------------------------------------------------

start_wine() {
  if [ -f "$WINEPREFIX/.tangocho-ready" ]; then return; fi
  rm -rf "$WINEPREFIX"
  echo "Making the wine prefix $WINEPREFIX (first start)..."
  if ! "${wine_env[@]}" timeout 600 wineboot -i >"$work/wineboot.log" 2>&1 ||
     ! timeout 120 wineserver -w; then
    cat "$work/wineboot.log"
    echo "wineboot did not finish" >&2
    exit 1
  fi
  touch "$WINEPREFIX/.tangocho-ready"
}

# A wine server that stays up between the runs saves a second or more on
# each of them; cleanup ends it.
keep_wine_running() { wineserver -p; }

# --- the browser ------------------------------------------------------------
# A page the program opens goes, as on Windows, to the program that opens
# .html files: under wine, winebrowser, which hands it as a file: URL to
# the first program its Browsers value names. Here that is a script that
# writes its arguments, one to a line, into $browser_calls, so no browser
# starts during the test. The prefix is made without wine's HTML engine,
# which is what would tie .html to winebrowser, so that is done here too.
# Both are set on every run, since the script lives in this run's folder.

browser_calls=$work/browser-calls

record_browser_calls() {
  local recorder=$work/record-browser
  printf '#!/bin/sh\nfor arg; do printf "%%s\\n" "$arg"; done >>%q\n' \
    "$browser_calls" >"$recorder"
  chmod +x "$recorder"
  : >"$browser_calls"
  printf 'Windows Registry Editor Version 5.00\r\n\r\n' >"$work/browser.reg"
  printf '[HKEY_CLASSES_ROOT\\.html]\r\n@="htmlfile"\r\n\r\n' \
    >>"$work/browser.reg"
  printf '[HKEY_CURRENT_USER\\Software\\Wine\\WineBrowser]\r\n' \
    >>"$work/browser.reg"
  printf '"Browsers"="%s"\r\n' "$recorder" >>"$work/browser.reg"
  if ! "${wine_env[@]}" wine reg import "$(windows_path "$work/browser.reg")" \
       >"$work/reg.log" 2>&1; then
    cat "$work/reg.log"
    echo "the browser's recorder could not be set up" >&2
    exit 1
  fi
}

# opened_pages: the pages handed to the browser so far, one to a line, as
# paths (the file: URLs decoded).
opened_pages() {
  local url
  while IFS= read -r url; do
    url=${url#file://}
    printf '%b\n' "${url//%/\\x}"
  done <"$browser_calls"
}

# --- the .exe runs alone --------------------------------------------------

check_imports() {
  local dlls unexpected
  dlls=$(x86_64-w64-mingw32-objdump -p "$windows_exe" |
         sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort)
  # shell32.dll splits the UTF-16 command line into arguments and opens a
  # page in the browser, which may need COM from ole32.dll; like the other
  # two they are part of every Windows.
  unexpected=$(grep -vx -e kernel32.dll -e msvcrt.dll -e shell32.dll \
               -e ole32.dll <<<"$dlls" || true)
  if [ -n "$dlls" ] && [ -z "$unexpected" ]; then
    pass "imports only $(echo $dlls)"
  else
    fail "imports $(echo $dlls)"
    echo "  $(echo $unexpected) would have to lie beside the .exe"
  fi
}

# --- the ZIP ----------------------------------------------------------------
# With no folder around them: tangocho.exe; README.txt and LICENSE.txt,
# every line ending in CR LF, LICENSE.txt holding the program's licence and
# the WHATWG index's; and the example lists, byte for byte as they are
# here. Unzipped, its tangocho.exe is the one every case runs.

# crlf_text FILE: true when every line of FILE, the last one too, ends in
# CR LF, and no CR stands anywhere else.
crlf_text() {
  local line_ends carriage_returns
  line_ends=$(tr -cd '\n' <"$1" | wc -c)
  carriage_returns=$(tr -cd '\r' <"$1" | wc -c)
  [ "$line_ends" -gt 0 ] && [ "$carriage_returns" = "$line_ends" ] &&
    [ "$(grep -c $'\r$' "$1")" = "$line_ends" ] &&
    [ -z "$(tail -c 1 "$1")" ]
}

check_zip() {
  local unzipped=$work/unzipped problems="" want text licence part example
  want=$( (printf '%s\n' tangocho.exe README.txt LICENSE.txt examples/
           cd "$examples" && printf 'examples/%s\n' *) | sort)
  [ "$(unzip -Z1 "$zip" | sort)" = "$want" ] ||
    note "the ZIP holds:" $(unzip -Z1 "$zip")
  unzip -q "$zip" -d "$unzipped"
  for text in README.txt LICENSE.txt; do
    crlf_text "$unzipped/$text" || note "$text has a line that ends in no CR LF"
  done
  licence=$(tr -d '\r' <"$unzipped/LICENSE.txt")
  for part in LICENSE third_party/whatwg/LICENSE \
              third_party/qrcode-generator/LICENSE; do
    [[ $licence == *"$(cat "$source_dir/$part")"* ]] ||
      note "LICENSE.txt lacks the text of $part"
  done
  for example in "$examples"/*; do
    cmp -s "$example" "$unzipped/examples/${example##*/}" ||
      note "examples/${example##*/} differs"
  done
  report "zip" "$(unzip -Z1 "$zip" | wc -l) names, texts in CR LF"
  windows_exe=$unzipped/tangocho.exe
}

# --- the cases ------------------------------------------------------------
# Each case_NAME function fills the current folder with the files a run
# starts from and prints the bytes typed at the prompt (or, for LIST -,
# the list itself). It may set args, the program's arguments, the same on
# both sides; with none the program runs its dialogue. $1 is the side,
# linux or windows, for the one case that spells a file name differently.

case_example() { cp "$examples/words.txt" .; printf 'words.txt\r\n'; }
case_example_piped() { case_example "$@"; }

case_crlf() {
  printf '1/one/a/noun\r\n2/two/b/verb\r\n\r\n3/three/c/adj\r\n' >l.txt
  printf 'l.txt\r\n'
}

case_lf_and_no_last_line_end() {
  printf '1/one/a/noun\n2/two/b\n3/three\n4' >l.txt
  printf 'l.txt\n'
}

case_lone_cr() {
  printf '1/o\rne/a\r/n\r\r\n2/two\r\n\r3/x/y/z\r' >l.txt
  printf 'l.txt\r\n'
}

case_ctrl_z() {
  printf '1/a/b/c\r\n2/d/e/f\r\n3/g\x1ah/i\r\n4/j/k/l\r\n' >l.txt
  printf 'l.txt\r\n'
}

case_nul() {
  printf '1/a\0b/c/d\r\n\0/x\r\n2/y/z\n7\0/q/r/s\r\n' >l.txt
  printf 'l.txt\r\n'
}

case_long_lines() {
  local a254 a255 a300
  a254=$(printf '%0254d' 0 | tr 0 a)
  a255=${a254}a
  a300=$(printf '%0300d' 0 | tr 0 b)
  {
    printf '1/%s/ans/lab\r\n' "$a300"
    printf '%s\n' "$a255"
    printf '%s\r\n' "$a255"
    printf '%s\r\n' "${a254:2}2/"
    printf '3/%s\r\n' "$(printf '%01000d' 0 | tr 0 c)"
    printf '4/end\r\n'
  } >l.txt
  printf 'l.txt\r\n'
}

case_duplicates_and_odd_numbers() {
  printf '5/first/a\r\n2/two/b\r\n5/second/c\r\n-5/minus\r\n  +12x/w\r\n' >l.txt
  printf '4294967297/wrap\r\nabc/none\r\n//9//slashes//x//y\r\n' >>l.txt
  printf '1234/big\r\n5/last\r\n' >>l.txt
  printf 'l.txt\r\n'
}

case_1200_lines() {
  local i
  for ((i = 1; i <= 1200; i++)); do
    printf '%d/w%d/a/l\r\n' "$i" "$i"
  done >l.txt
  printf 'l.txt\r\n'
}

case_empty_list() { : >empty.txt; printf 'empty.txt\r\n'; }

case_missing_list() { printf 'missing.txt\r\n'; }

case_list_is_a_folder() { mkdir folder; printf 'folder\r\n'; }

case_no_name_typed() { printf ' \r\n\t\r\n'; }

case_name_in_subfolder_then_more_words() {
  mkdir sub
  printf '1/a/b/c\r\n' >sub/l.txt
  printf '\r\n\r\n  sub/l.txt extra words\r\n'
}

# Text-mode standard input would end the name at the Ctrl-Z.
case_ctrl_z_in_typed_name() {
  printf '1/a/b/c\r\n' >l.txt
  printf 'l.txt\x1a\r\n'
}

case_page_that_cannot_be_created() {
  printf '1/one/a/n\r\n2/two/b/v\r\n' >l.txt
  mkdir word-002q.html index.html
  printf 'l.txt\r\n'
}

case_old_pages_replaced_others_kept() {
  printf '1/one\r\n' >l.txt
  printf '%010000d' 0 >word-001q.html
  printf 'old' >word-009q.html
  printf 'l.txt\r\n'
}

# The typed byte E9 is "é" in the ANSI code page 1252, which is what the
# name means when it does not come from a console. Linux takes the byte as
# the name; wine keeps the file's name in UTF-8.
case_ansi_code_page_name() {
  if [ "$1" = linux ]; then
    printf '1/a/b/c\r\n' >"caf"$'\xe9'".txt"
  else
    printf '1/a/b/c\r\n' >"café.txt"
  fi
  printf 'caf\xe9.txt\r\n'
}

# --- lists in Unicode ---------------------------------------------------
# The example list converted from Shift_JIS, and a list of characters that
# Shift_JIS cannot hold (é, U+301C, an emoji, a character outside the BMP)
# or that the pages write as references (¥, ‾, −), one of them split by
# the 255-byte cut.

example_in() { iconv -f CP932 -t "$1" "$examples/words.txt"; }

case_example_utf8() { example_in UTF-8 >words.txt; printf 'words.txt\r\n'; }

case_example_utf8_mark() {
  { printf '\xef\xbb\xbf'; example_in UTF-8; } >words.txt
  printf 'words.txt\r\n'
}

case_example_utf16le_mark() {
  { printf '\xff\xfe'; example_in UTF-16LE; } >words.txt
  printf 'words.txt\r\n'
}

beyond_shift_jis() {
  printf '1/café/é/naïve\r\n'
  printf '2/wave dash/〜/U+301C\r\n'
  printf '3/smile/😀/emoji\r\n'
  printf '4/𠮷野家/¥100/−5 ‾\r\n'
  printf '5/%s/éé\r\n' "$(printf '%0248d' 0 | tr 0 a)éé"
  printf '6/りんご/林檎/名詞\r\n'
}

case_beyond_shift_jis() { beyond_shift_jis >l.txt; printf 'l.txt\r\n'; }

# --- the command line ----------------------------------------------------

case_cli_output_nested() {
  cp "$examples/words.txt" .
  args=(-o site/new/deeper words.txt)
}

# No console window of its own: the site goes into the current folder.
case_cli_current_folder() { cp "$examples/words.txt" .; args=(words.txt); }

case_cli_quiet() { cp "$examples/words.txt" .; args=(-q -o site words.txt); }
case_cli_version() { args=(--version); }
case_cli_version_abbreviated() { args=(--vers); }
case_cli_help() { args=(--help); }
case_cli_unknown_long_option() { args=(--bogus words.txt); }
case_cli_unknown_short_option() { args=(-x words.txt); }
case_cli_ambiguous_option() { args=(--he words.txt); }
case_cli_missing_argument() { args=(words.txt -o); }
case_cli_two_lists() { args=(a.txt b.txt); }
case_cli_bad_encoding() { args=(-e latin1 words.txt); }
case_cli_quiet_without_list() { args=(-q); }

# The name in the message comes from a UTF-16 argument under wine.
case_cli_missing_list() { args=(-o site 無い.txt); }

case_cli_list_is_a_folder() { mkdir folder; args=(folder); }

case_cli_page_that_cannot_be_created() {
  printf '1/one/a/n\r\n2/two/b/v\r\n' >l.txt
  mkdir -p site/word-002q.html site/index.html
  args=(-o site l.txt)
}

case_cli_output_folder_is_a_file() {
  printf '1/one\r\n' >l.txt
  args=(-o l.txt/site l.txt)
}

# A pipe is copied to a temporary file (in %TEMP% on Windows).
case_cli_list_piped() {
  args=(-o site -)
  printf '\xef\xbb\xbf'
  example_in UTF-8
}

case_cli_list_on_standard_input() {
  args=(-o site -)
  cat "$examples/words.txt"
}

# Standard input is a file of the site. Linux tells it is the word list;
# the Windows build may not get the identity of a handle inherited from a
# Unix redirect under wine, and then writes over no file already there.
case_cli_list_is_a_page_on_standard_input() {
  mkdir site
  printf '1/one/a/n\r\n' >site/index.html
  args=(-o site -)
  stdin_file=site/index.html
}

case_cli_csv_header() {
  printf 'number,word,answer,label\r\n' >l.csv
  printf '1,apple,りんご,名詞\r\n' >>l.csv
  printf '"2","a, b","say ""hi""",x\r\n' >>l.csv
  printf '3,"two\r\nlines",é,\r\n,,,\r\n4,short\r\n' >>l.csv
  args=(-f csv --header -o site l.csv)
}

case_cli_tsv_auto_number() {
  printf 'apple\tりんご\t名詞\r\n"a\tb"\tc\td\n\n😀\t¥\t−\r\n' >l.tsv
  args=(--format=tsv --auto-number -o site l.tsv)
}

# The format told by the name's extension, on the command line and typed
# at the prompt; the example deck with the columns named.
case_cli_csv_by_extension() {
  printf 'number,word,answer,label\r\n1,apple,りんご,名詞\r\n' >Unit3.CSV
  printf '2,"a, b",x\r3,y,z\r' >>Unit3.CSV
  args=(--header -o site Unit3.CSV)
}

case_csv_by_typed_extension() {
  printf 'apple\tりんご\r\nrun\t走る\r\n' >cards.tab
  args=(--auto-number)
  printf 'cards.tab\r\n'
}

case_cli_jlpt_deck_columns() {
  cp "$examples/jlpt-deck.csv" .
  args=(--header --columns=word,answer,answer,- -o site jlpt-deck.csv)
}

case_cli_name_with_blank() {
  cp "$examples/words.txt" "my words.txt"
  args=(-o "my site" "my words.txt")
}

case_cli_japanese_names() {
  mkdir 単語
  cp "$examples/words.txt" "単語/単語 帳.txt"
  args=(--output=サイト/ü "単語/単語 帳.txt")
}

case_cli_check() { cp "$examples/words.txt" .; args=(--check words.txt); }

case_cli_beyond_shift_jis_utf16le() {
  { printf '\xff\xfe'; beyond_shift_jis | iconv -f UTF-8 -t UTF-16LE; } >l.txt
  args=(-o site l.txt)
}

case_cli_beyond_shift_jis_utf16be_named() {
  beyond_shift_jis | iconv -f UTF-8 -t UTF-16BE >l.txt
  args=(-e utf-16be -o site l.txt)
}

# --- the modern pages -----------------------------------------------------

case_modern_shift_jis() {
  cp "$examples/words.txt" .
  args=(--pages=modern -o site words.txt)
}

case_modern_utf8() {
  example_in UTF-8 >words.txt
  args=(--pages=modern -o site words.txt)
}

case_modern_csv() {
  case_cli_csv_header "$@"
  args=(--pages=modern -f csv --header -o site l.csv)
}

# The title comes from a UTF-16 argument under wine, in UTF-8 on Linux.
case_modern_japanese_title() {
  beyond_shift_jis >l.txt
  args=(--pages=modern --title="第3課 <単語>" --answer-lang=ja -o site l.txt)
}

case_modern_dialogue() {
  cp "$examples/words.txt" .
  args=(--pages=modern --title=単語帳)
  printf 'words.txt\r\n'
}

case_dialogue_with_output_folder() {
  cp "$examples/words.txt" .
  args=(-o site/new)
  printf 'words.txt\r\n'
}

# NAME STATUS [reason]: the cases, with the exit status the Linux build must
# give. With "reason" the messages on standard error may end in another
# reason: the text comes from the C library (glibc, msvcrt), and Windows
# reports some faults with another error than Linux (a folder opened as a
# file is "Permission denied" there, "Is a directory" here). With "guard"
# the Windows build may say it cannot tell a file from the word list where
# Linux says the file is the word list.
cases=(
  "example 0"
  "example_piped 0"
  "crlf 0"
  "lf_and_no_last_line_end 0"
  "lone_cr 0"
  "ctrl_z 0"
  "nul 0"
  "long_lines 0"
  "duplicates_and_odd_numbers 0"
  "1200_lines 0"
  "empty_list 0"
  "missing_list 1"
  "list_is_a_folder 1"
  "no_name_typed 1"
  "name_in_subfolder_then_more_words 0"
  "ctrl_z_in_typed_name 1"
  "page_that_cannot_be_created 0"
  "old_pages_replaced_others_kept 0"
  "ansi_code_page_name 0"
  "example_utf8 0"
  "example_utf8_mark 0"
  "example_utf16le_mark 0"
  "beyond_shift_jis 0"
  "cli_output_nested 0"
  "cli_current_folder 0"
  "cli_quiet 0"
  "cli_version 0"
  "cli_version_abbreviated 0"
  "cli_help 0"
  "cli_unknown_long_option 2"
  "cli_unknown_short_option 2"
  "cli_ambiguous_option 2"
  "cli_missing_argument 2"
  "cli_two_lists 2"
  "cli_bad_encoding 2"
  "cli_quiet_without_list 2"
  "cli_missing_list 1"
  "cli_list_is_a_folder 1 reason"
  "cli_page_that_cannot_be_created 1 reason"
  "cli_output_folder_is_a_file 1 reason"
  "cli_list_piped 0"
  "cli_list_on_standard_input 0"
  "cli_list_is_a_page_on_standard_input 1 guard"
  "cli_csv_header 0"
  "cli_tsv_auto_number 0"
  "cli_csv_by_extension 0"
  "csv_by_typed_extension 0"
  "cli_jlpt_deck_columns 0"
  "cli_name_with_blank 0"
  "cli_japanese_names 0"
  "cli_check 0"
  "cli_beyond_shift_jis_utf16le 0"
  "cli_beyond_shift_jis_utf16be_named 0"
  "dialogue_with_output_folder 0"
  "modern_shift_jis 0"
  "modern_utf8 0"
  "modern_csv 0"
  "modern_japanese_title 0"
  "modern_dialogue 0"
)

# --- running and comparing ------------------------------------------------

# run SIDE NAME: runs one side of a case in $work/NAME/SIDE, leaving the
# console text in SIDE.out and SIDE.err and the exit status in SIDE.status.
# Standard input comes from a file and standard output goes to a file, or
# both through pipes for the *_piped cases.
run() {
  local side=$1 name=$2 base="$work/$2"
  local -a cmd=("$linux_exe")
  if [ "$side" = windows ]; then
    cmd=("${wine_env[@]}" timeout 120 wine "$windows_exe")
  fi
  mkdir -p "$base/$side"
  (
    cd "$base/$side"
    args=()
    stdin_file=$base/$side.typed
    "case_$name" "$side" >"$base/$side.typed"
    set +e
    if [[ $name == *_piped ]]; then
      cat "$base/$side.typed" | "${cmd[@]}" "${args[@]}" 2>"$base/$side.err" |
        cat >"$base/$side.out"
      status=${PIPESTATUS[1]}
    else
      "${cmd[@]}" "${args[@]}" <"$stdin_file" >"$base/$side.out" \
        2>"$base/$side.err"
      status=$?
    fi
    echo "$status" >"$base/$side.status"
  )
}

# note TEXT: adds a line to the current case's problems.
note() { problems+="  $*"$'\n'; }

# same_files: notes every difference between the two folders of $base.
same_files() {
  local files
  if ! files=$(diff -r "$base/linux" "$base/windows" 2>&1); then
    note "files differ:"$'\n'"$(head -20 <<<"$files" | sed 's/^/    /')"
  fi
}

# report NAME SUMMARY...: passes or fails the case by its problems.
report() {
  if [ -z "$problems" ]; then
    pass "$1 (${*:2})"
  else
    fail "$1"
    printf '%s' "$problems"
  fi
}

# without_reasons FILE: FILE's lines with the reason after a quoted name
# ("tangocho: cannot open 'x': No such file...") left out.
without_reasons() {
  sed "s/^\(tangocho: [^']*'.*'\): [^"$'\r'"]*/\1: .../" "$1"
}

# first_reason FILE: the reason of the first such line.
first_reason() { sed -n "s/^tangocho: [^']*'.*': //p" "$1" | head -n 1; }

# after_NAME functions check what only one case needs, after its runs.

after_ansi_code_page_name() {
  # The list is the one file whose name is spelt differently.
  rm -- "$base/linux/caf"$'\xe9'".txt"
  rm -- "$base/windows/café.txt" || note "the list is gone"
}

# The copy of the piped list is deleted when the program closes it.
after_cli_list_piped() {
  local left
  left=$(find "$WINEPREFIX/drive_c" -name 'tgc*.tmp' 2>/dev/null | head -n 3)
  [ -z "$left" ] || note "temporary files left behind: $left"
}

compare() {
  local name=$1 want=$2 reason=${3:-} base="$work/$1" problems="" extra=""
  local linux_status windows_status
  linux_status=$(cat "$base/linux.status")
  windows_status=$(cat "$base/windows.status")
  [ "$linux_status" = "$want" ] ||
    note "the Linux build ended with $linux_status, not $want"
  [ "$linux_status" = "$windows_status" ] ||
    note "exit status: Linux $linux_status, Windows $windows_status"
  cmp -s "$base/linux.out" "$base/windows.out" ||
    note "console text differs:" \
      "$(cmp "$base/linux.out" "$base/windows.out" 2>&1 || true)"
  # Windows names a file in a folder the Windows way, site\word-001q.html.
  tr '\\' '/' <"$base/windows.err" >"$base/windows.err.slashed"
  if cmp -s "$base/linux.err" "$base/windows.err.slashed"; then
    :
  elif [ "$reason" = reason ] &&
       [ -s "$base/linux.err" ] &&
       [ "$(without_reasons "$base/linux.err")" = \
         "$(without_reasons "$base/windows.err.slashed")" ]; then
    extra=", reason '$(first_reason "$base/linux.err")' on Linux,"
    extra+=" '$(first_reason "$base/windows.err.slashed")' on Windows"
  elif [ "$reason" = guard ] &&
       [ "$(sed 's/: it is the word list$/: cannot tell whether it is the word list/' \
             "$base/linux.err")" = "$(cat "$base/windows.err.slashed")" ]; then
    extra=", the list's identity unknown on Windows"
  else
    note "standard error differs: $(head -c 300 "$base/windows.err")"
  fi
  if declare -F "after_$name" >/dev/null; then "after_$name"; fi
  same_files
  report "$name" "$(find "$base/linux" -type f | wc -l) files," \
    "$(wc -c <"$base/linux.out") bytes of console text," \
    "status $linux_status$extra"
}

# --- typing at a console --------------------------------------------------
# A console only exists under wine on a terminal, so these cases run in a
# pseudo-terminal made by script(1). There wine's console turns what is
# typed into the console's code page (437, in which "é" is byte 82) and
# draws the output with terminal controls of its own, so only the exit
# status, the files and some of the text shown are compared with the Linux
# run. Started by wine alone, the program is the only one on that console,
# as after a double-click or a drop: it must still be running two seconds
# after its last message and end on Enter. Started by cmd, it shares the
# console, as from a command prompt, and must end by itself.

console_text() { sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$1" | tr -d '\r\n '; }

# wait_for FILE TEXT: waits up to 60 s for TEXT in what the console shows.
wait_for() {
  local i
  for ((i = 0; i < 300; i++)); do
    console_text "$1" | grep -qF "$2" && return 0
    sleep 0.2
  done
  return 1
}

# type_keys TEXT: sends TEXT to the terminal, even if it has gone.
type_keys() { (trap '' PIPE; printf '%s' "$1" >&3) 2>/dev/null || true; }

# sh_quote TEXT: TEXT quoted for the shell that script(1) starts.
sh_quote() { printf "'%s'" "${1//\'/\'\\\'\'}"; }

# windows_path PATH: the absolute path of PATH as wine's drive Z: names it,
# the form in which Windows hands a dropped file to a program.
windows_path() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

# console_session DIR COMMAND PROMPT KEYS LAST_TEXT: runs the shell COMMAND
# in DIR on a terminal of its own. Once PROMPT shows, types KEYS (with no
# PROMPT, types nothing); once LAST_TEXT shows, waits two seconds and
# presses Enter (PROMPT and LAST_TEXT as the screen shows them, blanks left
# out). Leaves the screen in $base/screen and sets session_status, the
# exit status or "none", and session_held, yes when the program was still
# running two seconds after LAST_TEXT.
console_session() {
  local dir=$1 command=$2 prompt=$3 keys=$4 last_text=$5 runner i
  session_held=no
  rm -f "$base/keys" "$base/status"
  mkfifo "$base/keys"
  # The terminal must not take Ctrl-Z as "stop wine": on Windows the key
  # reaches the console.
  (
    cd "$dir"
    status=0
    "${wine_env[@]}" timeout 120 \
      script -qec "stty susp undef; $command" /dev/null \
      <"$base/keys" >"$base/screen" 2>&1 || status=$?
    echo "$status" >"$base/status"
  ) &
  runner=$!
  exec 3>"$base/keys"
  # What is typed before wine's console takes the terminal is lost.
  if [ -z "$prompt" ] || wait_for "$base/screen" "$prompt"; then
    [ -z "$prompt" ] || type_keys "$keys"
    if wait_for "$base/screen" "$last_text"; then
      sleep 2
      [ -f "$base/status" ] || session_held=yes
      type_keys $'\r'
      # script(1) ends the session when its input ends: keep it open until
      # the program has ended by itself.
      for ((i = 0; i < 300; i++)); do
        [ -f "$base/status" ] && break
        sleep 0.2
      done
    fi
  fi
  exec 3>&-
  wait "$runner" || true
  session_status=$(cat "$base/status" 2>/dev/null || echo none)
}

# console_case NAME KEYS LINUX_TYPED LAST_TEXT STATUS: types KEYS at the
# prompt, with a list "é.txt" in the folder, and waits for LAST_TEXT. The
# Linux build is run on the same list, called l.txt there, with
# LINUX_TYPED on its standard input.
console_case() {
  local name=$1 keys=$2 linux_typed=$3 last_text=$4 want=$5
  local base="$work/$name" problems="" linux_status=0
  mkdir -p "$base/linux" "$base/windows"
  printf '1/a/b/c\r\n' >"$base/windows/é.txt"
  printf '1/a/b/c\r\n' >"$base/linux/l.txt"
  (cd "$base/linux" && printf '%s' "$linux_typed" | "$linux_exe" >/dev/null) ||
    linux_status=$?
  console_session "$base/windows" "wine $(sh_quote "$windows_exe")" \
    "InputFile=" "$keys" "$last_text"
  [ "$linux_status" = "$want" ] ||
    note "the Linux build ended with $linux_status, not $want"
  [ "$session_status" = "$want" ] ||
    note "exit status $session_status, not $want"
  [ "$session_held" = yes ] ||
    note "the window was not held open after $last_text"
  [ -z "$problems" ] ||
    note "the screen showed: $(console_text "$base/screen" | tail -c 300)"
  rm -f "$base/windows/é.txt" "$base/linux/l.txt"
  same_files
  report "$name" "status $session_status, $(ls "$base/linux" | wc -l) files," \
    "held until Enter"
}

# dropped_case NAME LIST COMMAND...: LIST (a path in the case's folder),
# holding what COMMAND prints, dropped onto tangocho.exe, which Windows
# starts in a window of its own with the list's full path as its one
# argument and a current folder nobody chose (here an empty folder
# "elsewhere"). The modern site must appear beside the list, in LIST
# without its extension, with the bytes the Linux build writes there with
# --pages=modern -o; the summary naming that folder, the index's full path
# and "Press Enter to close this window." must show; the window must wait
# for Enter; and the index, and nothing else, must go to the browser.
dropped_case() {
  local name=$1 list=$2 base="$work/$1"
  local problems="" linux_status=0 site=${2%.*} summary index shown side
  for side in linux windows; do
    mkdir -p "$base/$side/elsewhere" "$base/$side/$(dirname "$list")"
    "${@:3}" >"$base/$side/$list"
  done
  summary=$(cd "$base/linux" &&
            "$linux_exe" --pages=modern -o "$site" "$list" 2>"$base/linux.err") ||
    linux_status=$?
  index=$(windows_path "$base/windows/$site")'\index.html'
  summary=${summary/"'$site'"/"'$(windows_path "$base/windows/$site")'"}
  : >"$browser_calls"
  console_session "$base/windows/elsewhere" \
    "wine $(sh_quote "$windows_exe") \
       $(sh_quote "$(windows_path "$base/windows/$list")")" \
    "" "" "PressEntertoclosethiswindow."
  shown=$(console_text "$base/screen")
  [ "$linux_status" = 0 ] || note "the Linux build ended with $linux_status"
  [ "$session_status" = 0 ] || note "exit status $session_status, not 0"
  [ "$session_held" = yes ] ||
    note "the window was not held open after Press Enter"
  grep -qF "${summary// /}Thesiteisin${index// /}PressEntertoclosethiswindow." \
    <<<"$shown" ||
    note "the screen did not show: $summary, The site is in $index, then" \
      "Press Enter..."
  [ -z "$problems" ] || note "the screen showed: $(tail -c 300 <<<"$shown")"
  wait_for_browser_call
  [ "$(opened_pages)" = "$(realpath "$base/windows/$site/index.html")" ] ||
    note "the browser was given: $(opened_pages)"
  if declare -F "after_$name" >/dev/null; then "after_$name"; fi
  same_files
  report "$name" "status $session_status," \
    "$(find "$base/linux/$site" -type f | wc -l) files beside the list," \
    "index opened, held until Enter"
}

# The browser is started apart from the program, which does not wait for
# it: give it a few seconds.
wait_for_browser_call() {
  local i
  for ((i = 0; i < 25; i++)); do
    [ -s "$browser_calls" ] && return
    sleep 0.2
  done
}

# A sheet saved by Excel as "CSV UTF-8 (Comma delimited)": a byte order
# mark, a row of headings, no number column, CR LF; 40 words.
excel_sheet() {
  local i
  printf '\xef\xbb\xbfword,meaning,part of speech\r\n'
  printf 'apple,りんご,名詞\r\n"run, ran",走る,動詞\r\n'
  for ((i = 3; i <= 40; i++)); do
    printf 'word%d,言葉 %d,名詞\r\n' "$i" "$i"
  done
}

# The sheet's rows are its 40 entries, read with no warning: standard
# error holds the one line that says how the sheet was read, nothing else.
after_dropped_excel_sheet() {
  local said="tangocho: read 'lists/unit5.csv' as CSV: header row (word,"
  said+=" meaning, part of speech); columns word, answer, label; entries"
  said+=" numbered 1–40"
  grep -qF "40entries," <<<"$shown" || note "it did not read 40 entries"
  if grep -qi "warning" <<<"$shown" ||
     [ "$(cat "$base/linux.err")" != "$said" ]; then
    note "it warned: $(head -c 300 "$base/linux.err")"
  fi
}

# from_command_prompt_case: the same list given to tangocho.exe that cmd
# starts on the console, as typed at a command prompt: the console is not
# the program's own, so the site goes into the current folder as on Linux,
# nothing asks for Enter, and the program ends by itself.
from_command_prompt_case() {
  local name=from_command_prompt base="$work/from_command_prompt"
  local problems="" linux_status=0 shown side
  for side in linux windows; do
    mkdir -p "$base/$side/lists"
    cp "$examples/words.txt" "$base/$side/lists/words.txt"
  done
  (cd "$base/linux" && "$linux_exe" lists/words.txt >/dev/null) ||
    linux_status=$?
  : >"$browser_calls"
  console_session "$base/windows" \
    "wine cmd /c $(sh_quote "$(windows_path "$windows_exe")") 'lists\\words.txt'" \
    "" "" "filesin'.',0unchanged"
  shown=$(console_text "$base/screen")
  [ "$linux_status" = 0 ] || note "the Linux build ended with $linux_status"
  [ "$session_status" = 0 ] || note "exit status $session_status, not 0"
  [ "$session_held" = no ] || note "the program waited after its summary"
  if grep -qF "PressEnter" <<<"$shown"; then
    note "it asked for Enter on a console that is not its own"
  fi
  sleep 1
  [ ! -s "$browser_calls" ] || note "it opened $(opened_pages)"
  [ -z "$problems" ] || note "the screen showed: $(tail -c 300 <<<"$shown")"
  same_files
  report "$name" "status $session_status," \
    "$(find "$base/linux" -type f | wc -l) files, ended by itself," \
    "nothing opened"
}

# no_browser_case: no run before the drops, of the command line or the
# dialogue, typed at a console or not, handed a page to the browser.
no_browser_case() {
  local problems=""
  [ ! -s "$browser_calls" ] || note "the browser was given: $(opened_pages)"
  report no_browser_before_the_drops "$(wc -l <"$browser_calls") pages opened"
}

# --- the run ----------------------------------------------------------------

start_wine
keep_wine_running
record_browser_calls
if [ -n "$zip" ]; then check_zip; fi
check_imports
for entry in "${cases[@]}"; do
  read -r name want reason <<<"$entry"
  run linux "$name"
  run windows "$name"
  compare "$name" "$want" "$reason"
done
# The name is read in the console's code page, not the ANSI one.
console_case console_code_page_name 'é.txt'$'\r' $'l.txt\n' "Done..." 0
# Ctrl-Z at the start of a line still ends the input at a console.
console_case console_ctrl_z_ends_input $'\x1a\r' "" "Cannotfindthefilename.>>" 1
no_browser_case
# A list dropped onto the program, from a folder with a plain name and from
# one with a Japanese name and a blank.
dropped_case dropped_list lists/words.txt cat "$examples/words.txt"
dropped_case dropped_list_japanese_names "リスト/単語 帳.txt" \
  cat "$examples/words.txt"
# A dropped CSV is read as CSV, as its name says, with no option given.
dropped_case dropped_csv "lists/Unit3 - Sheet1.csv" cat "$examples/words.csv"
dropped_case dropped_excel_sheet "lists/unit5.csv" excel_sheet
from_command_prompt_case

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
