#!/usr/bin/env bash
# Holds a picture of a window's client area, taken on another system (Windows under Wine, a
# browser), against its reviewed Linux reference. Fonts differ between the systems, so the
# text may differ; everything else - frames, pictures, panels - must match to the pixel.
# Usage: outside_text.sh PICTURE REFERENCE RECTANGLES DIFF [FUZZ]
#   RECTANGLES   a file of the places the window may show text, "LEFT TOP WIDTH HEIGHT" a
#                line (e2e_look_geometry LOOK start|quiz)
#   DIFF         where the pictures of the differences go: DIFF.diff.png, DIFF.outside-diff.png
#   FUZZ         how far a colour may be from the reference's and still count as the same
#                (ImageMagick's -fuzz, e.g. 0.5%); exactly the same by default
# Prints how many pixels differ in all and how many outside the text: "ALL OUTSIDE".
set -euo pipefail
picture=$1 reference=$2 rectangles=$3 diff=$4 fuzz=${5:-0}
mask=(-fill black) # over every place the window may show text
while read -r x y w h; do
  mask+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
done <"$rectangles"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert "$reference" "${mask[@]}" "$work/reference-outside.png"
convert "$picture" "${mask[@]}" "$work/outside.png"
outside=$(compare -metric AE -fuzz "$fuzz" "$work/outside.png" "$work/reference-outside.png" "$diff.outside-diff.png" 2>&1 >/dev/null || true)
all=$(compare -metric AE -fuzz "$fuzz" "$picture" "$reference" "$diff.diff.png" 2>&1 >/dev/null || true)
echo "$all $outside"
