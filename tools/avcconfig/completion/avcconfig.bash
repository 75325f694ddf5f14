# bash completion for avcconfig: commands, options, preset names and keys. avcconfig itself gives the
# words, from the tables its help prints; where none fit, bash completes file names.
_avcconfig() {
    local IFS=$'\n' words
    words=$("${COMP_WORDS[0]}" --complete "$COMP_CWORD" "${COMP_WORDS[@]}" 2>/dev/null) || return 0
    [ -n "$words" ] || return 0
    # shellcheck disable=SC2207 # one candidate a line, split on line breaks only
    COMPREPLY=($(compgen -W "$words" -- "${COMP_WORDS[COMP_CWORD]}"))
    # A key is completed up to its "=", where its value follows without a space.
    if [[ ${#COMPREPLY[@]} -gt 0 && ${COMPREPLY[0]} == *= ]]; then
        compopt -o nospace 2>/dev/null || true
    fi
}
complete -o default -F _avcconfig avcconfig
