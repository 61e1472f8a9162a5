# Runs the commands of ./test with all that they print kept in a log, and shows on the terminal only what matters:
# what fails or warns, and the closing lines of the test runners, which CI reads. Sourced by ./test.
# shellcheck shell=bash

# What each kind of command prints when all goes well, as a pattern of whole lines; the other lines are shown.
declare -A ROUTINE=(
    [configure]='^(-- .*|Preset (CMake|environment) variables:|  [A-Za-z_]+(:[A-Z]+)?=".*"|)$'
    [build]='^(\[[0-9]+/[0-9]+\] .*|ninja: no work to do\.)$'
    [ctest]='^(Test project .*| +Start +[0-9]+: .*| *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec|Label Time Summary:|[^ ]+ += +[0-9.]+ sec\*proc \([0-9]+ tests?\)|Total Test time \(real\) = .*|)$'
    [npm]='^(added [0-9]+ packages? in .*|up to date.*|)$'
    [node]='^(> .*| *✔ .*|)$'
    [tidy]='^(clang-tidy[-0-9]* .*|[0-9]+ warnings? generated\.|)$'
    [plain]='^$'
)

# Where the step being run keeps all that its commands print, and where the last command's output is kept apart.
STEP_LOG=/dev/null
LAST_OUTPUT=$(mktemp)
trap 'rm -f "$LAST_OUTPUT"' EXIT
# What a step was doing when it failed, as "testing".
FAILED_WHILE=
# In a terminal, what is being done, kept on the last line until it is done.
STATUS=

show_status() {
    [ -t 1 ] || return 0
    printf '\r\033[K%s' "$1"
}

# show_unless ROUTINE: copies its input to the terminal but for the lines that match ROUTINE, as they come.
show_unless() {
    local line
    while IFS= read -r line || [ -n "$line" ]; do
        [[ $line =~ $1 ]] && continue
        show_status ""
        printf '%s\n' "$line"
        show_status "$STATUS"
    done
}

# quietly KIND WHAT COMMAND...: runs COMMAND while the status says WHAT ("testing"), adds all that it prints to the
# step's log and to $LAST_OUTPUT, and shows what is not routine for its KIND. On failure, FAILED_WHILE is WHAT.
quietly() {
    local kind=$1 what=$2
    shift 2
    STATUS="$STEP: $what…"
    show_status "$STATUS"
    : >"$LAST_OUTPUT"
    if ! "$@" </dev/null 2>&1 | tee -a "$STEP_LOG" "$LAST_OUTPUT" | show_unless "${ROUTINE[$kind]}"; then
        FAILED_WHILE=$what
        return 1
    fi
}

# What the last command told of its work, for the step's line:
built() {
    local steps
    steps=$(sed -nE 's/^\[([0-9]+)\/[0-9]+\] .*/\1/p' "$LAST_OUTPUT" | tail -n 1)
    if [ "${steps:-0}" = 0 ]; then echo "nothing to build"; else plural "$steps" "build step"; fi
}

ctest_passed() {
    sed -nE 's/^[0-9]+% tests passed, 0 tests failed out of ([0-9]+)$/\1/p' "$LAST_OUTPUT"
}

node_passed() {
    sed -nE 's/^ℹ pass ([0-9]+)$/\1/p' "$LAST_OUTPUT"
}
