#!/usr/bin/env bash
# The engine's backends (src/platform/backends/, the vt_backends library) are
# the only code that includes the libraries' headers: SDL, SQLite, curl,
# libsndfile, libmpg123, FFTW, libsamplerate, qm-dsp, OpenSSL, FriBidi, xxHash
# and TagLib. Fails when
#   - any other file under src/ (the plain engine or a game folder) includes one,
#   - any file outside the backends includes a backends header (which may name
#     a library's types), or
#   - the backends folder is missing (nothing would be checked).
set -u
root=${1:-.}
src="$root/src"
backends="$src/platform/backends"

# The libraries' headers, as included with <> or "": SDL.h and SDL_*.h, the SDL2/
# folder, sqlite3.h, curl/, sndfile.h(h), mpg123.h, fftw3.h, samplerate.h and
# qm-dsp's folders (dsp/, maths/, base/, ext/, hmm/, thread/) or qm-dsp/ itself,
# openssl/, fribidi.h, xxhash.h and taglib/.
library='#[[:space:]]*include[[:space:]]*[<"](SDL[._/2]|sqlite3\.h|curl/|sndfile\.hh?|mpg123\.h|fftw3\.h|samplerate\.h|qm-dsp/|openssl/|fribidi|xxhash\.h|taglib/|(dsp|maths|base|ext|hmm|thread)/)'

if [ ! -d "$backends" ]; then
  echo "no backends folder at $backends"
  exit 1
fi

status=0
outside=$(grep -rnE "$library" "$src" --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inc' \
          | grep -vE "^$backends/")
if [ -n "$outside" ]; then
  echo "library headers included outside src/platform/backends:"
  echo "$outside"
  status=1
fi

reaching_in=$(grep -rnE '#[[:space:]]*include[[:space:]]*"platform/backends/' "$src" \
                --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inc' \
              | grep -vE "^$backends/")
if [ -n "$reaching_in" ]; then
  echo "backends headers included outside src/platform/backends:"
  echo "$reaching_in"
  status=1
fi

if [ "$status" -eq 0 ]; then
  echo "platform boundary: library headers only in src/platform/backends"
fi
exit "$status"
