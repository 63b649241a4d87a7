#!/usr/bin/env bash
# Runs the microphone tests under Wine with a private ALSA configuration (in a
# scratch HOME inside the build folder) whose default device is a null
# playback and a null capture source: Wine then offers one wave input.
# Usage: mic_alsa.sh <platform_win_tests.exe> <wine-run wrapper>
set -eu
exe="$1"
wrapper="$2"
build=$(cd "$(dirname "$exe")" && pwd)
home="$build/mic-alsa-home"
mkdir -p "$home"
cat >"$home/.asoundrc" <<'CONF'
pcm.!default {
  type asym
  playback.pcm "kz_null_out"
  capture.pcm "kz_null_in"
}
pcm.kz_null_out { type null }
pcm.kz_null_in {
  type file
  slave.pcm "kz_null_slave"
  file "/dev/null"
  format "raw"
}
pcm.kz_null_slave { type null }
CONF
export HOME="$home"
export KZ_MIC_DEVICE=1
exec "$wrapper" "$exe" --gtest_brief=1 --gtest_filter='Microphone.*' 2> >(grep -v '^ALSA lib' >&2)
