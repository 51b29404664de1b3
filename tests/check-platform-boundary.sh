#!/usr/bin/env bash
# Fails when game code, or a header the game can include, reaches SDL, SQLite or curl.
# Backends live in src/platform/backend/ and src/platform/**/*.cpp; every other file must stay plain.
set -u
root=${1:-.}
bad=$(grep -rnE '#\s*include\s*[<"](SDL|sqlite3|curl/)' \
        "$root/src" --include='*.h' --include='*.hpp' --include='*.cpp' \
      | grep -vE "^$root/src/platform/backend/" \
      | grep -vE "^$root/src/platform/[^:]*\.cpp:" \
      | grep -vE "^$root/src/app/sdl/")
if [ -n "$bad" ]; then
  echo "SDL, SQLite or curl included outside the platform backends:"
  echo "$bad"
  exit 1
fi
echo "platform boundary: clean"
