# Shared by the scripts: installs the Debian packages the build needs (only those missing),
# then configures and builds a tree, saying what it does.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev nlohmann-json3-dev libcli11-dev libbox2d-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libopenal-dev libvorbis-dev libcairo2-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev clang-format python3
)

# What the fuzzers and the sanitizer tree of CI build with (scripts/fuzz, .ci/run).
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing the Debian packages the build needs: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What a build step costs in CPU seconds, on average over a clean build (measured: build/release's
# 271 steps took 10 CPU minutes, build/test's 395 steps 16); a long build says from it how long
# it will take on two cores.
CPU_SECONDS_PER_STEP=2.3

# Marks ninja's status lines, which show_build_progress turns into a few plain ones.
PROGRESS_MARK="@progress "

# Reads a build's output: prints what it builds, how long that takes, for a long build a line
# at each tenth, and the time it took; passes everything else (warnings, errors) through.
show_build_progress() {
  local name="$1" started
  started=$(date +%s)
  awk -v name="$name" -v mark="$PROGRESS_MARK" -v per_step="$CPU_SECONDS_PER_STEP" \
    -v started="$started" '
    # Before each build ninja checks the folders whose files CMake globs.
    index($0, mark) == 1 && /Re-checking globbed directories/ { next }
    index($0, mark) == 1 {
      split(substr($0, length(mark) + 1), n, " ")
      done = n[1] + 0
      total = n[2] + 0
      if (!announced) {
        announced = 1
        seconds = total * per_step / 2
        minutes = int(seconds / 60 + 0.5)
        printf "Building %s: %d steps", name, total
        if (seconds >= 60)
          printf ", about %d minute%s on two cores", minutes, (minutes > 1 ? "s" : "")
        printf "\n"
      }
      if (total >= 50 && (done == total || done * 10 >= (tenths + 1) * total)) {
        tenths = int(done * 10 / total)
        printf "  %d of %d built\n", done, total
      }
      fflush()
      next
    }
    /^ninja: no work to do/ { next }
    /^FAILED: / { failed = 1 }
    { print; fflush() }
    END {
      if (failed) {
        printf "Building %s failed: the errors are above\n", name
        exit
      }
      if (!announced) {
        printf "%s is up to date\n", name
        exit
      }
      "date +%s" | getline now
      seconds = now - started
      if (seconds < 60)
        printf "Built %s in %d s\n", name, seconds
      else
        printf "Built %s in %d min %d s\n", name, int(seconds / 60), seconds % 60
    }'
}

# build_tree DIR BUILD_TYPE [cmake options...] [-- targets...]
# A folder keeps one set of options: the same folder configured another way would build again
# from scratch. The first build of a tree compiles everything and takes minutes; later ones
# redo only what changed.
build_tree() {
  local dir="$1" type="$2"
  shift 2
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  targets=("$@")
  local name="${dir#"$ROOT"/}"
  if [ -e "$dir/CMakeCache.txt" ]; then
    echo "Configuring $name"
  else
    echo "Configuring $name ($type) for its first build, which compiles everything"
  fi
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${options[@]}" >/dev/null
  build_configured "$dir" "${targets[@]}"
}

# build_configured DIR [targets...]: builds a configured tree (all of it without targets).
build_configured() {
  local dir="$1"
  shift
  local build=(cmake --build "$dir")
  [ $# -gt 0 ] && build+=(--target "$@")
  NINJA_STATUS="$PROGRESS_MARK%f %t " "${build[@]}" | show_build_progress "${dir#"$ROOT"/}"
}

# build/release: the game, its level tools and the benchmarks. scripts/play, scripts/bench and
# scripts/web all build here, with these options, so going from one to another rebuilds nothing.
RELEASE_TREE="$ROOT/build/release"
build_release() {
  build_tree "$RELEASE_TREE" Release -DTT_BUILD_TESTS=OFF -DTT_BUILD_BENCH=ON -- "$@"
}
