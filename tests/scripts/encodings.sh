#!/usr/bin/env bash
# An input in any encoding that libxml2 reads gives the report and the result of the same
# document in UTF-8: the cantilevered example, its umlauts and sharp s included, converted
# by iconv into each encoding of the table and declared so, is run by the host program
# given, and both files must equal the stored ones byte for byte.
#
#   tests/scripts/encodings.sh ROOT ZIRF       # ZIRF: the host program to run
#   tests/scripts/encodings.sh ROOT --release  # the host that ./run builds
#
# The static host converts the encodings outside libxml2's own with the C library's iconv
# modules, loaded at run time: the release host is the one that shows they are found.
# Prints each failed expectation and exits 1; exits 0 when all hold.
set -euo pipefail
root=$1
zirf=$2
if [[ $zirf == --release ]]; then
  zirf="$("$root/scripts/release-build.sh" -q zirf)/zirf"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/encodings.XXXXXX")
trap 'rm -rf "$work"' EXIT
example=kragwand
stored="$root/tests/e2e/data/berichte"
failed=0

# libxml2's own (UTF-8, UTF-16 with and without a byte order mark, ISO-8859-1, UCS-4) and
# those it hands to iconv.
encodings="UTF-8 UTF-16 UTF-16LE UTF-16BE UCS-4 ISO-8859-1 ISO-8859-15 windows-1252
ISO-8859-2 CP850"
for encoding in $encodings; do
  dir="$work/$encoding"
  mkdir -p "$dir"
  sed "1s/encoding=\"UTF-8\"/encoding=\"$encoding\"/" "$root/examples/$example.xml" |
    iconv -f UTF-8 -t "$encoding" >"$dir/$example.xml"
  status=0
  # The stored reports' date in the head (README: SOURCE_DATE_EPOCH).
  out=$(SOURCE_DATE_EPOCH=1767225600 "$zirf" -q -o "$dir" "$dir/$example.xml" 2>&1) || status=$?
  if ((status != 0)); then
    echo "FAILED: $encoding: status $status: $out"
    failed=1
    continue
  fi
  for file in "$example.rtf" "$example.result.xml"; do
    cmp -s "$dir/$file" "$stored/$file" || {
      echo "FAILED: $encoding: $file differs from the stored one"
      failed=1
    }
  done
done
((failed == 0)) && echo "every encoding gives the stored report and result"
exit "$failed"
