#!/usr/bin/env bash
# Builds the Debian package of Tobrik and prints its path:   scripts/package.sh
# A Release build without tests and benchmarks in build-package/, then cpack -G DEB there.
# Install it with:   apt install ./build-package/tobrik_VERSION_ARCH.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-package"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOBRIK_TESTS=OFF -DTOBRIK_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/tobrik_*.deb
(cd "$build" && cpack -G DEB)
package=$(find "$build" -maxdepth 1 -name 'tobrik_*.deb' | head -n 1)
if [ -z "$package" ]; then
  echo "package.sh: cpack made no package" >&2
  exit 1
fi
echo "$package"
