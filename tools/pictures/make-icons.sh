#!/usr/bin/env bash
# Draws the games' icons from their titles: the title's first letter (and
# the 2) in its colour, at the theme's sizes from 16 to 256 pixels and as
# SVG, into OUT-DIR/hicolor/.
#   make-icons.sh SCREENSHOT-TOOL OUT-DIR
set -euo pipefail
tool=$1 out=$2
"$tool" 1 whole "$out" --icon=V vornula1=@VORNULA
"$tool" 2 whole "$out" --icon=V2 "vornula2=@VORNULA 2"
