#!/usr/bin/env bash
# The real Plannex under xvfb-run: its window appears (xdotool finds it) with
# no QML warning, and an unknown option ends it non-zero.
set -u
plannex="$1"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# On a platform that starts anywhere, so that only the option can end it.
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software timeout 60 "$plannex" --no-such-option >"$log" 2>&1
status=$?
if [ $status -ne 1 ] || ! grep -q "Unknown option 'no-such-option'" "$log"; then
    cat "$log"; echo "an unknown option was not refused (exit code $status)"; exit 1
fi

xvfb-run -a bash -c '
    "$1" >"$2" 2>&1 &
    pid=$!
    found=1
    for i in $(seq 1 120); do
        if xdotool search --onlyvisible --name "^Plannex$" >/dev/null 2>&1; then found=0; break; fi
        sleep 0.5
    done
    sleep 1
    kill -TERM $pid; wait $pid
    exit $found
' bash "$plannex" "$log"
status=$?
cat "$log"
if [ $status -ne 0 ]; then echo "no Plannex window appeared"; exit 1; fi
if grep -E "qrc:|ReferenceError|TypeError|Binding loop" "$log"; then echo "QML warnings"; exit 1; fi
exit 0
