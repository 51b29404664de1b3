# Every library comes from Debian packages (scripts/install-deps).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(VT_SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image)
pkg_check_modules(VT_SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(VT_CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(VT_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
# mp3 is decoded with libmpg123 itself: libsndfile stops at an estimated length.
pkg_check_modules(VT_MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(VT_SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
pkg_check_modules(VT_FFTW3F REQUIRED IMPORTED_TARGET fftw3f)
# Song tags (title, artist, album, length) of the player's own files.
pkg_check_modules(VT_TAGLIB REQUIRED IMPORTED_TARGET taglib)
# The bidirectional layout of Arabic and Hebrew texts.
pkg_check_modules(VT_FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
# SHA-256 of downloaded songs.
pkg_check_modules(VT_CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
# XXH3 content hashes (the analysis cache's keys).
pkg_check_modules(VT_XXHASH REQUIRED IMPORTED_TARGET libxxhash)

add_library(vt::sdl2 ALIAS PkgConfig::VT_SDL2)
add_library(vt::sqlite3 ALIAS PkgConfig::VT_SQLITE3)
add_library(vt::curl ALIAS PkgConfig::VT_CURL)
add_library(vt::sndfile ALIAS PkgConfig::VT_SNDFILE)
add_library(vt::mpg123 ALIAS PkgConfig::VT_MPG123)
add_library(vt::samplerate ALIAS PkgConfig::VT_SAMPLERATE)
add_library(vt::fftw3f ALIAS PkgConfig::VT_FFTW3F)
add_library(vt::crypto ALIAS PkgConfig::VT_CRYPTO)
add_library(vt::taglib ALIAS PkgConfig::VT_TAGLIB)
add_library(vt::xxhash ALIAS PkgConfig::VT_XXHASH)
add_library(vt::fribidi ALIAS PkgConfig::VT_FRIBIDI)

# libqm-dsp (tempo and downbeat tracking) ships no pkg-config file; its headers
# include each other from /usr/include/qm-dsp.
find_path(VT_QMDSP_INCLUDE_DIR dsp/tempotracking/TempoTrackV2.h PATH_SUFFIXES qm-dsp REQUIRED)
find_library(VT_QMDSP_LIBRARY qm-dsp REQUIRED)
add_library(vt::qmdsp INTERFACE IMPORTED)
target_include_directories(vt::qmdsp SYSTEM INTERFACE ${VT_QMDSP_INCLUDE_DIR})
target_link_libraries(vt::qmdsp INTERFACE ${VT_QMDSP_LIBRARY})
