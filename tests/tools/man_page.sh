#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The generated avcconfig(1): it has the sections a manual page wants, names every command, option and
# exit status that avcconfig's help prints and every key that avcconfig keys explains (so each pair comes from
# one table), renders without a warning, and its compressed copy holds the same page.
set -euo pipefail
avcconfig=$1
page=$2
fail() {
    echo "$page: $*" >&2
    exit 1
}
[ -s "$page" ] || fail "missing or empty"
cmp -s "$page" <(gzip -dc "$page.gz") || fail "the .gz holds another page"

for section in NAME SYNOPSIS DESCRIPTION COMMANDS KEYS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
    grep -qx "\.SH $section" "$page" || fail "no section $section"
done
# The commands and the exit statuses of the overview.
overview=$("$avcconfig" help)
commands=$(sed -n '/^commands:$/,/^$/s/^  \([a-z]\+\) .*/\1/p' <<<"$overview")
[ "$(wc -l <<<"$commands")" -ge 12 ] || fail "too few commands read from the overview: $commands"
while read -r status; do
    grep -A1 -x '\.TP' "$page" | grep -qx "\.B $status" || fail "no exit status $status"
done < <(sed -n '/^exit status:$/,$s/^  \([0-9]\)  .*/\1/p' <<<"$overview")
# Each command, and each option of its help, as the page writes options (hyphens as minus signs).
for command in $commands; do
    grep -qx "\.SS $command" "$page" || fail "no command $command"
    while read -r option; do
        grep -qF "\\fB${option//-/\\-}\\fR" "$page" || fail "no option $option of $command"
    done < <("$avcconfig" help "$command" | sed -n '/^options:$/,/^$/s/^  \(-[-a-z]*\).*/\1/p')
done
grep -qF '\fB\-\-screenshot\fR' "$page" || fail "the options were not read"
# Each key in the KEYS section, in the order keys prints them, with the meaning keys gives it.
keys_section=$(sed -n '/^\.SH KEYS$/,/^\.SH /p' "$page")
listed=$(grep -A1 -x '\.TP' <<<"$keys_section" | sed -n 's/^\.B //p')
[ "$listed" = "$("$avcconfig" keys | grep -v '^ \|^$')" ] || fail "the KEYS section does not list the keys"
[ "$(wc -l <<<"$listed")" -eq 133 ] || fail "the KEYS section lists $(wc -l <<<"$listed") keys, not 133"
grep -qx 'meaning: the H.264 profile: the coding tools a player must support' <<<"$keys_section" ||
    fail "the KEYS section has not the meanings"
grep -qx 'range: \\-2147483648 to 2147483647' <<<"$keys_section" || fail "a range's minus sign is a hyphen"

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man failed: $warnings"
[ -z "$warnings" ] || fail "man warns: $warnings"
