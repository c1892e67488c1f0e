#!/usr/bin/env bash
# tools/check-layering over a small tree (layering/src) that breaks each rule
# once written from the top and once written relative to the including file
# (or with ".." inside), leaves the tree once, and keeps each allowed case
# (an include of a lower layer, of the same layer, of a system header, the
# model through driver/ModelAccess.h, the read driver's frame from the
# driver, each of the first and the last also written relatively): it must
# name exactly the broken includes, by file and line, and fail.
set -uo pipefail
cd "$(dirname "$0")"
actual=$(../../tools/check-layering layering/src)
status=$?
expected='layering/src/app/Options.cpp:3: includes anlsrslt/P_Symbol.h, a header of anlsrslt, which is above app
layering/src/app/Options.cpp:7: includes util/../driver/Writer.h (driver/Writer.h), a header of driver, which is above app
layering/src/driver/Writer.cpp:3: includes the model header anlsrslt/P_Symbol.h; the driver reaches the model through driver/ModelAccess.h
layering/src/driver/Writer.cpp:5: includes the model header ./../anlsrslt/P_Symbol.h (anlsrslt/P_Symbol.h); the driver reaches the model through driver/ModelAccess.h
layering/src/platform/Base.h:4: includes ../../outside.h, which is outside layering/src
layering/src/util/Low.h:4: includes driver/Writer.h, a header of driver, which is above util
layering/src/util/Low.h:5: includes ../driver/Writer.h (driver/Writer.h), a header of driver, which is above util'
if [ "$status" -ne 1 ]; then
    echo "check-layering exited $status, expected 1"
    exit 1
fi
if [ "$actual" != "$expected" ]; then
    diff -u <(echo "$expected") <(echo "$actual")
    exit 1
fi
if ../../tools/check-layering layering/src/app >/dev/null 2>&1; then
    echo "check-layering passed a folder without layers"
    exit 1
fi
