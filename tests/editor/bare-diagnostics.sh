#!/usr/bin/env bash
# The editor's and plancore's diagnostic lines go through logging categories
# that are off by default: no bare qDebug()/qInfo() in their C++, no
# console.log/debug/info in their QML or JavaScript without a category as the
# first argument (console.debug(lcQml, ...)). Prints every line it finds.
# usage: bare-diagnostics.sh <source folder>...
set -u
status=0
for folder in "$@"; do
    [ -d "$folder" ] || { echo "no such folder: $folder"; exit 2; }
    if grep -rnP --include='*.cpp' --include='*.h' '\bq(Debug|Info)\s*\(' "$folder"; then
        status=1
    fi
    if grep -rnP --include='*.qml' --include='*.js' 'console\.(log|debug|info|trace)\s*\((?!\s*lc[A-Z]\w*\s*,)' "$folder"; then
        status=1
    fi
done
[ $status -eq 0 ] || echo "bare diagnostic lines: use qCDebug(lc...) or console.debug(lc..., ...)"
exit $status
