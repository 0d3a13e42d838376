#!/usr/bin/env bash
# The large runs, made by hand rather than in every test run: a 10 MB
# line with no line end and a list of 200,000 lines through the dialogue
# (the classic pages), and lists of 200,000 short and 200,000 long lines
# through the command line (the modern pages). Each goes through the
# given program (the release build by default) in a fresh folder, under
# /usr/bin/time -v, and is checked for a full run with no line dropped:
# the count, the pages of every entry, the index listing every entry in
# order, and for the classic pages the NEXT links at both ends.
#
#   tests/large_runs.sh [path/to/tangocho]
set -euo pipefail

exe=$(realpath "${1:-build/release/tangocho}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A 10 MiB line of 255-byte pieces, each starting with its own number, so
# every piece the reader cuts off is an entry with pages of its own.
make_long_line() {
  awk -v size=$((10 * 1024 * 1024)) 'BEGIN {
    for (n = 1; total < size; n++) {
      piece = n "/"
      room = size - total < 255 ? size - total : 255
      word = sprintf("%*s", room - length(piece), "")
      gsub(/ /, "w", word)
      printf "%s%s", piece, word
      total += room
    }
  }'
}

make_many_lines() {
  awk 'BEGIN {
    for (n = 1; n <= 200000; n++)
      printf "%d/word %d/answer %d/label %d\r\n", n, n, n, n
  }'
}

# report NAME DIR COUNT: one line of what the run in DIR took, then DIR
# goes.
report() {
  printf '%-10s %s entries, list %s bytes, %s, peak memory %s KiB\n' "$1" \
    "$3" "$(stat -c %s "$2/list.txt")" \
    "$(sed -n 's/.*Elapsed (wall clock) time.*: /wall /p' "$2/time.txt")" \
    "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$2/time.txt")"
  rm -rf "$2"
}

# run NAME MAKER: makes the list, runs the program on it and checks it.
run() {
  local dir="$work/$1"
  mkdir "$dir"
  "$2" > "$dir/list.txt"
  (cd "$dir" && printf 'list.txt\n' |
     /usr/bin/time -v "$exe" > console.out 2> time.txt) ||
    fail "$1: exit status $?"

  local count
  count=$(grep -ao 'Words Counts = [0-9]*' "$dir/console.out" | cut -d' ' -f4)
  [ -n "$count" ] || fail "$1: no count"
  tail -c 7 "$dir/console.out" | grep -qx 'Done...' || fail "$1: no Done..."
  local expected_numbers="$work/$1.numbers"
  seq -f '%03.0f' 1 "$count" > "$expected_numbers"
  (cd "$dir" && ls | grep -c '^word-.*q\.html$') |
    grep -qx "$count" || fail "$1: question pages missing"
  (cd "$dir" && ls | grep -c '^word-.*a\.html$') |
    grep -qx "$count" || fail "$1: answer pages missing"
  grep -o 'href="\./word-[0-9]*q\.html' "$dir/index.html" |
    sed 's/.*word-//; s/q\.html//' | cmp -s - "$expected_numbers" ||
    fail "$1: the index does not list every entry in order"
  grep -q 'href="word-002q.html">NEXT' "$dir/word-001a.html" ||
    fail "$1: the first NEXT link"
  grep -q '<p>NEXT | ' "$dir/word-$(tail -n 1 "$expected_numbers")a.html" ||
    fail "$1: the last entry links on"

  report "$1" "$dir" "$count"
}

# 200,000 lines of 250 bytes each, CR LF included: the answer is padded.
make_many_long_lines() {
  awk 'BEGIN {
    pad = sprintf("%250s", ""); gsub(/ /, "x", pad)
    for (n = 1; n <= 200000; n++) {
      line = sprintf("%d/word %d/answer %d/label %d", n, n, n, n)
      sub(/\/label/, substr(pad, 1, 248 - length(line)) "/label", line)
      printf "%s\r\n", line
    }
  }'
}

# run_modern NAME MAKER: makes the list, has the command line make the
# modern pages of it and checks them.
run_modern() {
  local dir="$work/$1"
  mkdir "$dir"
  "$2" > "$dir/list.txt"
  (cd "$dir" && /usr/bin/time -v "$exe" -q -o site list.txt 2> time.txt) ||
    fail "$1: exit status $?"

  local count
  count=$(grep -c . "$dir/list.txt")
  local expected_numbers="$work/$1.numbers"
  seq -f '%03.0f' 1 "$count" > "$expected_numbers"
  (cd "$dir/site" && ls | grep -c '^word-[0-9]*\.html$') |
    grep -qx "$count" || fail "$1: word pages missing"
  grep -o 'href="word-[0-9]*\.html"' "$dir/site/index.html" |
    sed 's/.*word-//; s/\.html"//' | cmp -s - "$expected_numbers" ||
    fail "$1: the index does not list every entry in order"

  report "$1" "$dir" "$count"
}

run long-line make_long_line
run many-lines make_many_lines
run_modern modern-short make_many_lines
run_modern modern-long make_many_long_lines
