#!/bin/sh
# The manual page renders with no warning: groff with every warning on,
# on a UTF-8 terminal device and on the default one, and mandoc's checker
# where it is installed.
#
# usage: man_page_test.sh PAGE
# Exits 77 (skipped) where neither groff nor mandoc is installed.
set -u
page=$1
checked=0
failed=0

check() {
  output=$("$@" 2>&1)
  status=$?
  checked=$((checked + 1))
  if [ "$status" -ne 0 ] || [ -n "$output" ]; then
    echo "FAIL: $* (exit status $status)"
    echo "$output"
    failed=1
  fi
}

if command -v groff >/dev/null 2>&1; then
  check groff -man -ww -z "$page"
  check groff -man -ww -z -Tutf8 "$page"
fi
if command -v mandoc >/dev/null 2>&1; then
  check mandoc -Tlint "$page"
fi
if [ "$checked" -eq 0 ]; then
  echo "skipped: neither groff nor mandoc on this system"
  exit 77
fi
exit "$failed"
