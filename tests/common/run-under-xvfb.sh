#!/bin/sh
# Runs a Qt test program on a private Xvfb display through the xcb platform, for the test
# functions that need a real X server (OpenGL through Mesa's software renderer). Where no X
# server can be started, the program runs on its usual platform with the reason in
# ZW_XVFB_SKIP_REASON, so that those functions skip and say why.
#   run-under-xvfb.sh <test program> [test arguments...]   (the platform option goes last, after
#   the class name a folder's test program takes first)
program=$1
shift
screen="-screen 0 1280x1024x24"
if ! command -v xvfb-run >/dev/null 2>&1; then
    ZW_XVFB_SKIP_REASON="xvfb-run is not installed (Debian package xvfb)" exec "$program" "$@"
fi
if ! xvfb-run -a -s "$screen" true >/dev/null 2>&1; then
    ZW_XVFB_SKIP_REASON="xvfb-run could not start an X server" exec "$program" "$@"
fi
exec xvfb-run -a -s "$screen" "$program" "$@" -platform xcb
