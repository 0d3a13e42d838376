#!/bin/sh
# Builds the Debian package from the build tree, checks its name, control
# fields and files, unpacks it into a scratch root and runs the unpacked
# program on the unpacked example list, as an installed copy would run.
# Where lintian is installed, the package must draw no error and no
# warning from it.
#
# usage: package_test.sh BUILD_DIR SOURCE_DIR VERSION BUILT_PROGRAM
# Exits 77 (skipped) where the Debian tools are missing.
set -eu
build=$1 source=$2 version=$3 built_program=$4

for tool in cpack dpkg dpkg-deb; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: no $tool on this system"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tangocho-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" \
    >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack did not build the package"
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/out/tangocho_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  ls "$work/out"
  echo "FAIL: no package named $(basename "$deb")"
  exit 1
fi

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', not '$2'"
}
expect_field Package tangocho
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Maintainer "tangocho authors <tangocho@example.org>"
expect_field Section education
expect_field Priority optional
[ "$(field Description | head -n 1)" = \
  "make a vocabulary drill web site from a word list" ] ||
  fail "Description starts '$(field Description | head -n 1)'"
for library in libc6 libstdc++6 libgcc-s1; do
  field Depends | tr ',' '\n' | grep -q "^ *$library (>= [0-9.]*)$" ||
    fail "Depends '$(field Depends)' lacks $library with a version"
done

# The files, and nothing else.
dpkg -x "$deb" "$work/root"
(cd "$work/root" && find . ! -type d | sort) >"$work/files"
cat >"$work/expected-files" <<'LIST'
./usr/bin/tangocho
./usr/share/doc/tangocho/README.md
./usr/share/doc/tangocho/changelog.gz
./usr/share/doc/tangocho/copyright
./usr/share/doc/tangocho/doc/images/answer.png
./usr/share/doc/tangocho/doc/images/drill.png
./usr/share/doc/tangocho/doc/images/index.png
./usr/share/doc/tangocho/doc/images/modern-index.png
./usr/share/doc/tangocho/doc/images/modern-word.png
./usr/share/doc/tangocho/doc/images/question.png
./usr/share/doc/tangocho/doc/images/test-sheet.png
./usr/share/doc/tangocho/docs/classic.md
./usr/share/doc/tangocho/docs/drilling.md
./usr/share/doc/tangocho/docs/lists.md
./usr/share/doc/tangocho/docs/making-a-site.md
./usr/share/doc/tangocho/docs/printing.md
./usr/share/doc/tangocho/docs/publishing.md
./usr/share/doc/tangocho/docs/windows.md
./usr/share/doc/tangocho/jlpt-deck.csv
./usr/share/doc/tangocho/words-cards.tsv
./usr/share/doc/tangocho/words-utf8.txt
./usr/share/doc/tangocho/words.csv
./usr/share/doc/tangocho/words.txt
./usr/share/man/man1/tangocho.1.gz
LIST
diff -u "$work/expected-files" "$work/files" || fail "the package's files differ"
doc=$work/root/usr/share/doc/tangocho
cmp "$source/README.md" "$doc/README.md" || fail "README.md differs"
for example in words.txt words-utf8.txt words.csv words-cards.tsv \
    jlpt-deck.csv; do
  cmp "$source/examples/$example" "$doc/$example" || fail "$example differs"
done
cmp "$source/doc/copyright" "$doc/copyright" || fail "copyright differs"
for guide in "$source"/docs/*.md; do
  cmp "$guide" "$doc/docs/$(basename "$guide")" ||
    fail "docs/$(basename "$guide") differs"
done
# The README's images at the same place relative to it as in the source.
for image in "$source"/doc/images/*.png; do
  cmp "$image" "$doc/doc/images/$(basename "$image")" ||
    fail "$(basename "$image") differs"
done
# Compressed by gzip -9n: no name, no time stamp, the best compression
# (header bytes 4 to 9: flags, four bytes of time, extra flags).
expect_gzip() {
  gzip -dc "$1" | cmp -s - "$2" || fail "$1 does not hold $2"
  header=$(od -An -tu1 -j3 -N6 "$1" | tr -s ' ')
  [ "$header" = " 0 0 0 0 0 2" ] ||
    fail "$1 was not made by gzip -9n (header bytes$header)"
}
expect_gzip "$work/root/usr/share/man/man1/tangocho.1.gz" \
  "$source/doc/tangocho.1"
expect_gzip "$doc/changelog.gz" "$source/doc/changelog"
# The changelog's latest entry is this version's.
gzip -dc "$doc/changelog.gz" | head -n 1 |
  grep -q "^tangocho ($version) " ||
  fail "the changelog starts '$(gzip -dc "$doc/changelog.gz" | head -n 1)'"

# The unpacked program on the unpacked list, the name typed on its input.
mkdir "$work/site" "$work/reference"
status=0
(cd "$work/site" && echo "$doc/words.txt" | "$work/root/usr/bin/tangocho") \
  >"$work/console" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
# The banner, then the prompt, the count and the last word, no line end.
printf 'Input File = Words Counts = 030\r\nDone...' >"$work/expected-end"
tail -c "$(wc -c <"$work/expected-end")" "$work/console" |
  cmp -s - "$work/expected-end" ||
  fail "the console text ends '$(tail -n 2 "$work/console")'"
ls "$work/site" >"$work/site-files"
{
  echo english.css
  echo index.html
  for n in $(seq -f %03g 1 30); do
    echo "word-${n}a.html"
    echo "word-${n}q.html"
  done
} | LC_ALL=C sort >"$work/expected-site-files"
LC_ALL=C sort "$work/site-files" | diff -u "$work/expected-site-files" - ||
  fail "the site's files differ"
# The same bytes as the program in the build tree writes.
(cd "$work/reference" && echo "$doc/words.txt" | "$built_program") >/dev/null
diff -r "$work/reference" "$work/site" >/dev/null ||
  fail "the installed program wrote other pages than the built one"

# lintian, where installed: every tag it prints is shown, and errors (E:)
# and warnings (W:) fail; info (I:) and pedantic (P:) tags may stay.
# (Run as root it also prints a notice about that, which is no tag.)
if command -v lintian >/dev/null 2>&1; then
  if ! lintian --fail-on none --display-info --pedantic "$deb" >"$work/lintian" 2>&1
  then
    cat "$work/lintian"
    fail "lintian did not run"
  fi
  cat "$work/lintian"
  if grep -q '^[EW]: ' "$work/lintian"; then
    fail "lintian reports errors or warnings"
  fi
else
  echo "no lintian on this system: the package was not checked by it"
fi

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "package $(basename "$deb") installs and runs"
