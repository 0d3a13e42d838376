#!/usr/bin/env bash
# The Windows build must write the same bytes as the Linux build. This runs
# tangocho.exe under wine and the Linux tangocho natively, each in a fresh
# folder holding the same word list, with the same bytes typed on standard
# input, and compares the console text, the exit status and every file
# left in the folder byte for byte. It also checks that the .exe needs no
# DLL beyond those of Windows itself, and, on a console, that a typed name
# is read in the console's code page and that a console window of the
# program's own stays open until Enter.
#
# Usage: tests/wine_same_bytes.sh LINUX_TANGOCHO WINDOWS_TANGOCHO_EXE
# Needs wine (wine64 is enough) and the mingw-w64 objdump. The wine prefix
# is made beside the .exe on the first run.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 LINUX_TANGOCHO WINDOWS_TANGOCHO_EXE" >&2
  exit 2
fi
linux_exe=$(realpath "$1")
windows_exe=$(realpath "$2")
examples=$(realpath "$(dirname "$0")/../examples")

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

# --- the .exe runs alone --------------------------------------------------

check_imports() {
  local dlls unexpected
  dlls=$(x86_64-w64-mingw32-objdump -p "$windows_exe" |
         sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort)
  unexpected=$(grep -vx -e kernel32.dll -e msvcrt.dll <<<"$dlls" || true)
  if [ -n "$dlls" ] && [ -z "$unexpected" ]; then
    pass "imports only $(echo $dlls)"
  else
    fail "imports $(echo $dlls)"
    echo "  $(echo $unexpected) would have to lie beside the .exe"
  fi
}

# --- the cases ------------------------------------------------------------
# Each case_NAME function fills the current folder with the files a run
# starts from and prints the bytes typed at the prompt. $1 is the side,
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

# NAME STATUS: the cases, with the exit status the Linux build must give.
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
    "case_$name" "$side" >"$base/$side.typed"
    set +e
    if [[ $name == *_piped ]]; then
      cat "$base/$side.typed" | "${cmd[@]}" 2>"$base/$side.err" |
        cat >"$base/$side.out"
      status=${PIPESTATUS[1]}
    else
      "${cmd[@]}" <"$base/$side.typed" >"$base/$side.out" 2>"$base/$side.err"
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

compare() {
  local name=$1 want=$2 base="$work/$1" problems=""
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
  cmp -s "$base/linux.err" "$base/windows.err" ||
    note "standard error differs: $(head -c 300 "$base/windows.err")"
  if [ "$name" = ansi_code_page_name ]; then
    # The list is the one file whose name is spelt differently.
    rm -- "$base/linux/caf"$'\xe9'".txt"
    rm -- "$base/windows/café.txt" || note "the list is gone"
  fi
  same_files
  report "$name" "$(ls "$base/linux" | wc -l) files," \
    "$(wc -c <"$base/linux.out") bytes of console text, status $linux_status"
}

# --- typing at a console --------------------------------------------------
# A console only exists under wine on a terminal, so these cases run in a
# pseudo-terminal made by script(1). There wine's console turns what is
# typed into the console's code page (437, in which "é" is byte 82) and
# draws the output with terminal controls of its own, so only the exit
# status and the files are compared with the Linux run. The program is the
# only one on that console, as after a double-click: it must still be
# running two seconds after its last message and end on Enter.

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

# console_case NAME KEYS LINUX_TYPED LAST_TEXT STATUS: types KEYS at the
# prompt, with a list "é.txt" in the folder, and waits for LAST_TEXT (as
# the screen shows it, blanks left out). The Linux build is run on the same
# list, called l.txt there, with LINUX_TYPED on its standard input.
console_case() {
  local name=$1 keys=$2 linux_typed=$3 last_text=$4 want=$5
  local base="$work/$name" problems="" status linux_status=0 held=no i
  mkdir -p "$base/linux" "$base/windows"
  printf '1/a/b/c\r\n' >"$base/windows/é.txt"
  printf '1/a/b/c\r\n' >"$base/linux/l.txt"
  (cd "$base/linux" && printf '%s' "$linux_typed" | "$linux_exe" >/dev/null) ||
    linux_status=$?
  mkfifo "$base/keys"
  # The terminal must not take Ctrl-Z as "stop wine": on Windows the key
  # reaches the console.
  (
    cd "$base/windows"
    status=0
    "${wine_env[@]}" timeout 120 \
      script -qec "stty susp undef; wine '$windows_exe'" /dev/null \
      <"$base/keys" >"$base/screen" 2>&1 || status=$?
    echo "$status" >"$base/status"
  ) &
  local runner=$!
  exec 3>"$base/keys"
  # What is typed before wine's console takes the terminal is lost.
  if wait_for "$base/screen" "InputFile="; then
    type_keys "$keys"
    if wait_for "$base/screen" "$last_text"; then
      sleep 2
      [ -f "$base/status" ] || held=yes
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
  status=$(cat "$base/status" 2>/dev/null || echo none)
  [ "$linux_status" = "$want" ] ||
    note "the Linux build ended with $linux_status, not $want"
  [ "$status" = "$want" ] || note "exit status $status, not $want"
  [ "$held" = yes ] || note "the window was not held open after $last_text"
  [ -z "$problems" ] ||
    note "the screen showed: $(console_text "$base/screen" | tail -c 300)"
  rm -f "$base/windows/é.txt" "$base/linux/l.txt"
  same_files
  report "$name" "status $status, $(ls "$base/linux" | wc -l) files," \
    "held until Enter"
}

# --- the run ----------------------------------------------------------------

start_wine
check_imports
for entry in "${cases[@]}"; do
  read -r name want <<<"$entry"
  run linux "$name"
  run windows "$name"
  compare "$name" "$want"
done
# The name is read in the console's code page, not the ANSI one.
console_case console_code_page_name 'é.txt'$'\r' $'l.txt\n' "Done..." 0
# Ctrl-Z at the start of a line still ends the input at a console.
console_case console_ctrl_z_ends_input $'\x1a\r' "" "Cannotfindthefilename.>>" 1

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
