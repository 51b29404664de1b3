#!/usr/bin/env bash
# Runs the platform boundary check on small made-up trees: one file each,
# placed where the case says, with the include the case names.
set -u
check="$(dirname "$0")/check-platform-boundary.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expected result | file under src/ | its include line
cases=(
  "pass|platform/backends/audio/Reader.cpp|#include <sndfile.h>"
  "pass|platform/backends/window/Window.cpp|#include <SDL.h>"
  "pass|platform/backends/audio/Beats.cpp|#include <dsp/tempotracking/TempoTrackV2.h>"
  "pass|platform/audio/Mixer.cpp|#include <vector>"
  "fail|platform/audio/Reader.h|#include <sndfile.h>"
  "fail|platform/audio/Decoder.cpp|#include <mpg123.h>"
  "fail|platform/render/Shot.cpp|#include <SDL_image.h>"
  "fail|platform/net/Fetch.cpp|#include <curl/curl.h>"
  "fail|platform/Store.cpp|#include \"sqlite3.h\""
  "fail|music/analysis/Spectrum.cpp|#include <fftw3.h>"
  "fail|music/Resample.cpp|#include <samplerate.h>"
  "fail|music/analysis/Beats.cpp|#include <dsp/tempotracking/DownBeat.h>"
  "fail|ui/Screen.cpp|#include <SDL2/SDL.h>"
  "fail|platform/audio/Decoder.cpp|#include \"platform/backends/audio/SongFileOpen.h\""
)

failures=0
for case in "${cases[@]}"; do
  IFS='|' read -r expected file line <<<"$case"
  tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/src/platform/backends" "$tree/src/$(dirname "$file")"
  printf '%s\n' "$line" >"$tree/src/$file"
  if "$check" "$tree" >/dev/null; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ]; then
    echo "expected $expected, got $got: $file with $line"
    failures=$((failures + 1))
  fi
done

# Without a backends folder nothing would be checked: that fails too.
rm -rf "$work/tree" && mkdir -p "$work/tree/src/platform"
if "$check" "$work/tree" >/dev/null; then
  echo "expected fail without a backends folder"
  failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures boundary check cases went wrong"
  exit 1
fi
echo "boundary check: every case as expected"
