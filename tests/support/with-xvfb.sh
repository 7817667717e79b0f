#!/bin/sh
# Runs one GL test program under a private X server (never a real display).
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
