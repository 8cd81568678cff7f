#!/usr/bin/env bash
# Fetches the Emmet library (the `emmet` package of the npm registry, MIT) at its pinned version,
# checks the package against its pinned checksum and prints the folder that holds the two files
# the program bundles: emmet.cjs (the library as one CommonJS file, with nothing it requires)
# and LICENSE. Everything is cached under .cache/emmet/ in the work tree (or EMMET_CACHE); the
# library is never part of the repository.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${EMMET_CACHE:-$root/.cache/emmet}
version=2.4.11
sha256=11867ac4d973092529c5e37e40d7a85b5f39de36e485885e73f5a88302780f20
folder="$cache/$version"
if [ -f "$folder/.done" ]; then
  echo "$folder"
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "fetch.sh: npm is not installed (./scripts/deps installs it)" >&2
  exit 1
fi
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ ! -f "$folder/.done" ]; then
  scratch=$(mktemp -d "$cache/fetch.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  echo "fetch.sh: fetching emmet $version from the npm registry" >&2
  (cd "$scratch" && npm pack --silent "emmet@$version" >/dev/null)
  tarball="$scratch/emmet-$version.tgz"
  if ! echo "$sha256  $tarball" | sha256sum --check --quiet -; then
    echo "fetch.sh: emmet-$version.tgz does not have the pinned checksum" >&2
    exit 1
  fi
  tar -xzf "$tarball" -C "$scratch" package/dist/emmet.cjs package/LICENSE
  rm -rf "$folder"
  mkdir -p "$folder"
  mv "$scratch/package/dist/emmet.cjs" "$scratch/package/LICENSE" "$folder/"
  touch "$folder/.done"
fi
echo "$folder"
