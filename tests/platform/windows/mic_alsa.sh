#!/usr/bin/env bash
# Runs the microphone tests under Wine with a private ALSA configuration (in a
# scratch HOME inside the build folder) whose default device plays into a null
# sink and captures from a file: a 480 Hz square wave of amplitude 8000 at
# 48 kHz, which ALSA resamples to the take's 44.1 kHz. Wine then offers one
# wave input and the test can check what was recorded.
# Usage: mic_alsa.sh <platform_win_tests.exe> <wine-run wrapper>
set -eu
exe="$1"
wrapper="$2"
build=$(cd "$(dirname "$exe")" && pwd)
home="$build/mic-alsa-home"
mkdir -p "$home"

# 15 s of the square wave: 50 samples of +8000 then 50 of -8000, 16-bit little-endian.
if [ ! -s "$home/square480.raw" ]; then
  period=$(printf '\x40\x1f%.0s' {1..50}; printf '\xc0\xe0%.0s' {1..50})
  for _ in $(seq 7200); do printf '%s' "$period"; done >"$home/square480.raw.tmp"
  mv "$home/square480.raw.tmp" "$home/square480.raw"
fi

cat >"$home/.asoundrc" <<CONF
pcm.!default {
  type asym
  playback.pcm "kz_null_out"
  capture.pcm "kz_capture"
}
pcm.kz_null_out { type null }
# The rate conversion makes ALSA read the file in buffer-sized pieces.
pcm.kz_capture {
  type plug
  slave { pcm "kz_file_in"; rate 48000; format S16_LE; channels 1 }
}
pcm.kz_file_in {
  type file
  slave.pcm "kz_null_in"
  file "/dev/null"
  infile "$home/square480.raw"
  format "raw"
}
pcm.kz_null_in { type null }
CONF
export HOME="$home"
export KZ_MIC_DEVICE=1
export KZ_MIC_SQUARE_HZ=480
exec "$wrapper" "$exe" --gtest_brief=1 --gtest_filter='Microphone.*' 2> >(grep -v '^ALSA lib' >&2)
