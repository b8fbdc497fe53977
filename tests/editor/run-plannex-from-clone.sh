#!/usr/bin/env bash
# What a newcomer does: clone the repository and start the editor with
# `scripts/run plannex`. The clone builds its own Release tree; its window
# must appear under a virtual X server with no QML warning and no diagnostic
# line of the editor, and then it is ended. Prints how long the build and
# start took. Skipped (77) when the sources are not a git work tree.
# usage: run-plannex-from-clone.sh <source folder>
set -u
source_dir="$1"
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git work tree"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/plannex-clone.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone --quiet "$source_dir" "$work/clone" || { echo "clone failed"; exit 1; }
log="$work/run.log"

start=$(date +%s)
xvfb-run -a bash -c '
    # A session of its own, so that the build and the program end together.
    setsid "$1/scripts/run" plannex >"$2" 2>&1 &
    pid=$!
    found=1
    # The Release build comes first: allow it most of the test time-out, and
    # end with a message before CTest ends the test.
    deadline=$(( $(date +%s) + ${PLANNEX_CLONE_SECONDS:-2700} ))
    while kill -0 $pid 2>/dev/null && [ "$(date +%s)" -lt $deadline ]; do
        if xdotool search --onlyvisible --name "^Plannex$" >/dev/null 2>&1; then found=0; break; fi
        sleep 0.5
    done
    kill -TERM -- -$pid 2>/dev/null
    wait $pid
    exit $found
' bash "$work/clone" "$log"
status=$?
echo "scripts/run plannex: build and start took $(( $(date +%s) - start )) s"
if [ $status -ne 0 ]; then cat "$log"; echo "no Plannex window appeared"; exit 1; fi
[ -x "$work/clone/build/release/bin/Plannex" ] || { cat "$log"; echo "no Release Plannex in the clone"; exit 1; }
# The program's own output: what follows the build's last line.
program_output=$(sed -n '/Linking CXX executable bin\/Plannex/,$p' "$log" | tail -n +2)
if grep -E "qrc:|ReferenceError|TypeError|Binding loop" <<<"$program_output"; then echo "QML warnings"; exit 1; fi
if grep -E "^(UPDATE|PROJECT|constr |destructor )" <<<"$program_output"; then echo "diagnostic lines"; exit 1; fi
exit 0
