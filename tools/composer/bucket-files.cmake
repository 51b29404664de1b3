# Writes OUT: the size and SHA-256 of each of FILES (names inside DIR, the
# bucket's FOLDER), keyed "FOLDER/name", so the game checks a download of one
# of them against the file the build rendered.
#   cmake -DDIR=... -DFOLDER=Music -DFILES="a.mp3|b.mp3" -DOUT=... -P bucket-files.cmake
string(REPLACE "|" ";" names "${FILES}")
set(json "{}")
foreach(name IN LISTS names)
  file(SIZE "${DIR}/${name}" bytes)
  file(SHA256 "${DIR}/${name}" digest)
  string(JSON json SET "${json}" "${FOLDER}/${name}" "{\"bytes\": ${bytes}, \"sha256\": \"${digest}\"}")
endforeach()
file(WRITE "${OUT}.tmp" "${json}\n")
file(RENAME "${OUT}.tmp" "${OUT}")
