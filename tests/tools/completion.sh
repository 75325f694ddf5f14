#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion of avcconfig, loaded as bash-completion loads it and driven as bash drives it
# (COMP_WORDS split at "=" as readline splits them): a command, an option, a preset and a key (with its "="
# for set, bare for get), and file names where none of those fit.
set -euo pipefail
bin=$1
script=$2
PATH="$bin:$PATH"
# shellcheck source=/dev/null
. "$script"
complete -p avcconfig | grep -q -- '-F _avcconfig' || { echo "no completion for avcconfig" >&2; exit 1; }

# completes EXPECTED WORD...: the completion of the last word offers EXPECTED (one candidate, or a line of
# them), and only candidates that start with that word.
failures=0
completes() {
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _avcconfig
    local offered
    offered=$(printf '%s\n' "${COMPREPLY[@]}")
    if ! grep -qxF -- "$expected" <<<"$offered" && [ "$offered" != "$expected" ]; then
        echo "completing '$*': expected '$expected', got: ${COMPREPLY[*]}" >&2
        failures=$((failures + 1))
    fi
    local candidate current=${COMP_WORDS[COMP_CWORD]}
    for candidate in "${COMPREPLY[@]}"; do
        [[ $candidate == "$current"* ]] || {
            echo "completing '$*': '$candidate' does not start with '$current'" >&2
            failures=$((failures + 1))
        }
    done
}
# offersNothing WORD...: no candidate, so that bash falls back to file names.
offersNothing() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _avcconfig
    [ ${#COMPREPLY[@]} -eq 0 ] || {
        echo "completing '$*': expected nothing, got: ${COMPREPLY[*]}" >&2
        failures=$((failures + 1))
    }
}

completes set avcconfig se
completes "$(printf 'check\nencode\nedit')" avcconfig e  # every command that starts so
completes presets avcconfig help pre
completes --preset avcconfig new a.cfg --pr
completes --screenshot avcconfig edit a.cfg --scr
completes H264_BD avcconfig new a.cfg --preset H264_B
completes H264_BD avcconfig verify s.264 --format = H264_B
completes bit_rate= avcconfig set a.cfg bit_r
completes max_bit_rate= avcconfig set a.cfg bit_rate=8M max_
completes level_id avcconfig get a.cfg profile_id lev
offersNothing avcconfig show ""
offersNothing avcconfig set a.cfg bit_rate = ""
offersNothing avcconfig edit a.cfg --skin ""
exit $((failures > 0))
