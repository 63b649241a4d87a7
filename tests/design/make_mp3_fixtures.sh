#!/usr/bin/env bash
# Makes the MP3 fixtures of the decoder tests from the real recordings with Debian's
# lame: a 48 kHz stream (for a rate change after 44.1 kHz frames). Run by scripts/setup.
set -euo pipefail
rec=${1:-third_party/recordings}
mkdir -p "$rec/fixtures"
if [ ! -f "$rec/fixtures/trumpet-48k.mp3" ]; then
  lame --quiet --resample 48 -b 128 --noreplaygain "$rec/sound-icons/trumpet-12.wav" "$rec/fixtures/trumpet-48k.mp3.tmp"
  mv "$rec/fixtures/trumpet-48k.mp3.tmp" "$rec/fixtures/trumpet-48k.mp3"
fi
