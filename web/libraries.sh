# Sourced by scripts/web: builds the libraries the game links for the browser from Debian's
# source packages, with Emscripten, into one install prefix. Each library is built once; its
# stamp holds a hash of its recipe, so a changed recipe builds that library again.
#
# Expects WEB (the build folder) to be set; leaves the libraries in $WEB/prefix.

WEB_PREFIX="$WEB/prefix"
WEB_SOURCES="$WEB/sources"
WEB_LIBBUILD="$WEB/libraries"
WEB_APT="$WEB/apt"
WEB_PATCHES="$ROOT/web/patches"

# An APT configuration of our own that knows the deb-src twins of the machine's Debian
# entries, so the machine's sources stay as they are.
apt_for_sources() {
    local parts="$WEB_APT/sources.list.d"
    mkdir -p "$parts" "$WEB_APT/lists/partial" "$WEB_APT/cache/archives/partial"
    rm -f "$parts"/*
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$parts/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] || continue
        sed -nE 's/^deb[[:space:]]+/deb-src /p' "$f" >"$parts/$(basename "$f")"
    done
    {
        echo "Dir::Etc::SourceList \"$WEB_APT/none.list\";"
        echo "Dir::Etc::SourceParts \"$parts\";"
        echo "Dir::State::Lists \"$WEB_APT/lists\";"
        echo "Dir::Cache \"$WEB_APT/cache\";"
        # As root, apt would hand downloads to its sandbox user, who cannot write here.
        [ "$(id -u)" -eq 0 ] && echo 'APT::Sandbox::User "root";'
    } >"$WEB_APT/apt.conf"
    : >"$WEB_APT/none.list"
    if [ ! -e "$WEB_APT/updated" ]; then
        APT_CONFIG="$WEB_APT/apt.conf" apt-get update -qq
        touch "$WEB_APT/updated"
    fi
}

# fetch_source PACKAGE UPSTREAM_VERSION: unpacks Debian's source of PACKAGE (patches applied)
# and prints its folder; fails when Debian's version is not the one the recipes were made for.
fetch_source() {
    local package="$1" version="$2"
    mkdir -p "$WEB_SOURCES"
    local found
    found=$(find "$WEB_SOURCES" -maxdepth 1 -type d -name "$package-$version*" | head -n 1)
    if [ -z "$found" ]; then
        apt_for_sources
        (cd "$WEB_SOURCES" && APT_CONFIG="$WEB_APT/apt.conf" apt-get source -qq "$package" >&2)
        # The unpacked tree is all the build reads.
        rm -f "$WEB_SOURCES/${package}_"*
        found=$(find "$WEB_SOURCES" -maxdepth 1 -type d -name "$package-$version*" | head -n 1)
    fi
    if [ -z "$found" ]; then
        echo "scripts/web: Debian's source of $package is not version $version" >&2
        return 1
    fi
    echo "$found"
}

# apply_patches NAME SOURCE_DIR: our own fixes of a library (web/patches/NAME-*.patch), each
# applied once to the unpacked tree, which later builds reuse.
apply_patches() {
    local name="$1" source="$2" fix
    for fix in "$WEB_PATCHES/$name-"*.patch; do
        [ -e "$fix" ] || continue
        patch -d "$source" -p1 -R -s -f --dry-run <"$fix" >/dev/null 2>&1 && continue
        if ! patch -d "$source" -p1 -s -f --no-backup-if-mismatch <"$fix"; then
            echo "scripts/web: $fix does not apply to $source" >&2
            return 1
        fi
    done
}

# cmake_library NAME SOURCE_DIR [cmake options...]: configures, builds and installs.
cmake_library() {
    local name="$1" source="$2"
    shift 2
    local log="$WEB_LIBBUILD/$name.log"
    mkdir -p "$WEB_LIBBUILD"
    echo "Building $name for the browser (log: $log)"
    if ! {
        emcmake cmake -S "$source" -B "$WEB_LIBBUILD/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" \
            -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" &&
            cmake --build "$WEB_LIBBUILD/$name" &&
            cmake --install "$WEB_LIBBUILD/$name"
    } >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        echo "scripts/web: building $name failed; the whole log is $log" >&2
        return 1
    fi
}

# SDL_ttf and SDL_image install pkg-config files only as shared libraries; the game finds
# them through pkg-config.
write_pkg_config() {
    local name="$1" version="$2" requires="$3"
    mkdir -p "$WEB_PREFIX/lib/pkgconfig"
    cat >"$WEB_PREFIX/lib/pkgconfig/$name.pc" <<EOF
prefix=$WEB_PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name built for the browser
Version: $version
Requires: $requires
Libs: -L\${libdir} -l$name
Cflags: -I\${includedir}/SDL2
EOF
}

library_sdl2() {
    local src
    src=$(fetch_source libsdl2 2.26.5) || return 1
    apply_patches sdl2 "$src" || return 1
    # No threads: the browser build runs on the page's thread alone.
    cmake_library sdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_OPENGLES=ON -DSDL_OFFSCREEN=ON
}

library_box2d() {
    local src
    src=$(fetch_source box2d 2.4.1) || return 1
    cmake_library box2d "$src" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF
}

library_freetype() {
    local src
    src=$(fetch_source freetype 2.12.1) || return 1
    # Its own copy of zlib's inflate serves for compressed fonts; nothing else is needed.
    cmake_library freetype "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

library_sdl2_ttf() {
    local src
    src=$(fetch_source libsdl2-ttf 2.20.1) || return 1
    cmake_library sdl2_ttf "$src" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=OFF &&
        write_pkg_config SDL2_ttf 2.20.1 "sdl2 freetype2"
}

library_sdl2_image() {
    local src
    src=$(fetch_source libsdl2-image 2.6.3) || return 1
    # PNG and JPEG through the bundled stb_image, PNG saving through the bundled miniz.
    local formats=()
    local f
    for f in AVIF BMP GIF JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
        formats+=("-DSDL2IMAGE_$f=OFF")
    done
    cmake_library sdl2_image "$src" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
        -DSDL2IMAGE_JPG=ON "${formats[@]}" &&
        write_pkg_config SDL2_image 2.6.3 "sdl2"
}

library_sqlite3() {
    local src
    src=$(fetch_source sqlite3 3.40.1) || return 1
    local dir="$WEB_LIBBUILD/sqlite3" log="$WEB_LIBBUILD/sqlite3.log"
    mkdir -p "$dir"
    echo "Building sqlite3 for the browser (log: $log)"
    # Debian ships SQLite's tree; its makefile writes the one-file amalgamation.
    if ! {
        (cd "$dir" && "$src/configure" --disable-tcl && make sqlite3.c) &&
            emcc -O2 -c "$dir/sqlite3.c" -o "$dir/sqlite3.o" -DSQLITE_THREADSAFE=0 \
                -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 &&
            mkdir -p "$WEB_PREFIX/lib" "$WEB_PREFIX/include" &&
            emar rcs "$WEB_PREFIX/lib/libsqlite3.a" "$dir/sqlite3.o" &&
            cp "$dir/sqlite3.h" "$WEB_PREFIX/include/"
    } >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        echo "scripts/web: building sqlite3 failed; the whole log is $log" >&2
        return 1
    fi
}

library_ogg() {
    local src
    src=$(fetch_source libogg 1.3.5) || return 1
    # Its type-size checks cannot run under Emscripten; wasm32's sizes are given instead.
    local sizes=() t
    for t in INT16:2 UINT16:2 INT32:4 UINT32:4 INT64:8; do
        sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t##*:}")
    done
    cmake_library ogg "$src" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${sizes[@]}"
}

library_vorbis() {
    local src
    src=$(fetch_source libvorbis 1.3.7) || return 1
    cmake_library vorbis "$src" -DBUILD_TESTING=OFF
}

library_nlohmann_json() {
    local src
    src=$(fetch_source nlohmann-json3 3.11.2) || return 1
    # Header-only; installed for its CMake package files.
    cmake_library nlohmann_json "$src" -DJSON_BuildTests=OFF -DJSON_Install=ON
}

library_cli11() {
    local src
    src=$(fetch_source cli11 2.1.2) || return 1
    # Header-only as well; installed for its CMake package files.
    cmake_library cli11 "$src" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF \
        -DCLI11_BUILD_DOCS=OFF -DCLI11_PRECOMPILED=OFF -DCLI11_INSTALL=ON
}

# In dependency order.
WEB_LIBRARIES=(sdl2 box2d freetype sdl2_ttf sdl2_image sqlite3 ogg vorbis nlohmann_json cli11)

# What a library is built from: its recipe and our patches of it.
library_recipe() {
    declare -f "library_$1"
    local fix
    for fix in "$WEB_PATCHES/$1-"*.patch; do
        [ -e "$fix" ] && cat "$fix"
    done
    return 0
}

build_web_libraries() {
    mkdir -p "$WEB_PREFIX"
    local name stamp recipe
    for name in "${WEB_LIBRARIES[@]}"; do
        stamp="$WEB_PREFIX/.built-$name"
        recipe=$(library_recipe "$name" | sha256sum | cut -d' ' -f1)
        [ -e "$stamp" ] && [ "$(cat "$stamp")" = "$recipe" ] && continue
        "library_$name" || return 1
        echo "$recipe" >"$stamp"
    done
}
