#!/usr/bin/env bash
# Installs the Debian packages the build, the data generators and the tests need; with --clang (or --fuzz) also
# clang and its sanitizer and libFuzzer runtimes, which the sanitized test configuration (./test.sh) and the fuzz
# configuration (scripts/fuzz.sh) are built with.
# Runs apt-get only when something is missing, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl1.2-dev libgl-dev libgl1-mesa-dri libopenal-dev libopenal1 zlib1g-dev
  libxcb1-dev # the display connection the engine holds while SDL starts (NoxXDisplayHold)
  libxxhash-dev # the hash of what a file holds, for the archive's record (NoxFileFingerprint)
  libxau-dev # the display's cookie, with which it asks a display that refuses the program why
  libfreetype-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libtinyxml2-dev
  libpugixml-dev # the XML benchmark's second anchor (bench/File/XMLParseBench.cpp)
  xvfb xauth imagemagick x11-utils
  ccache
)
if [ "${1:-}" = "--clang" ] || [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

# One query for all of them: a query a package costs ./run.sh a second before the window on a busy machine.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  if ! grep -Fqx "$p install ok installed" <<< "$installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
