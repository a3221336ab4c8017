#!/usr/bin/env bash
# Draws the demo tree's Steam artwork (resources/src/steam/*.png) from the launcher's icon,
# resources/desktop/launcher.svg, with rsvg-convert (Debian: librsvg2-bin). The images are
# committed; run this after a change of the icon or of the drawings below.
#   scripts/steam-artwork.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=resources/src/steam
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The icon's drawing without its outer <svg> element, to place it at any size.
icon=$(sed -e '1d' -e '$d' resources/desktop/launcher.svg)
placed() { # x y size
    printf '<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 128 128">%s</svg>' \
        "$1" "$2" "$3" "$3" "$icon"
}
background() { # width height
    printf '<defs><linearGradient id="sky" x1="0" y1="0" x2="1" y2="1">'
    printf '<stop offset="0" stop-color="#24305a"/><stop offset="1" stop-color="#0d1222"/>'
    printf '</linearGradient></defs><rect width="%s" height="%s" fill="url(#sky)"/>' "$1" "$2"
}
title() { # x y size anchor
    printf '<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="%s" ' \
        "$1" "$2" "$3"
    printf 'text-anchor="%s" fill="#f2f4f8" letter-spacing="4">TARNVEIL</text>' "$4"
}
subtitle() { # x y size anchor
    printf '<text x="%s" y="%s" font-family="DejaVu Sans" font-size="%s" text-anchor="%s" ' \
        "$1" "$2" "$3" "$4"
    printf 'fill="#2ec27e" letter-spacing="2">REMASTERED · NATIVE</text>'
}
draw() { # name width height body
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s">%s</svg>' \
        "$2" "$3" "$4" >"$work/$1.svg"
    rsvg-convert --width "$2" --height "$3" "$work/$1.svg" --output "$out/$1.png"
}

draw portrait 600 900 "$(background 600 900)$(placed 140 170 320)$(title 300 620 72 middle)$(subtitle 300 680 30 middle)"
draw wide 920 430 "$(background 920 430)$(placed 60 75 280)$(title 380 215 80 start)$(subtitle 384 275 30 start)"
draw hero 1920 620 "$(background 1920 620)<g opacity='0.18'>$(placed 1240 -140 900)</g>"
draw logo 1010 360 "$(placed 0 40 280)$(title 320 215 120 start)$(subtitle 326 290 44 start)"
draw icon 256 256 "$(placed 0 0 256)"
