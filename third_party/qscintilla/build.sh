#!/usr/bin/env bash
# Builds the editor control, QScintilla for Qt 6, from Debian's own source package of the
# installed version with the project's patches (patches/*.patch, applied in name order), and
# prints the folder it is installed in (include/ with Qsci/, lib/ with the static library).
#
# Everything is cached under .cache/qscintilla/ in the work tree (or QSCINTILLA_CACHE), keyed by
# the package version and a hash of the patches and of this script, so every build folder
# (build/, build-asan/, build-bench/, build-fuzz/) shares one build of the control and a fresh
# clone builds it once. The source package is fetched with apt-get without touching the
# machine's apt configuration: a copy of its sources with deb-src entries, and lists and
# archives in scratch folders of their own.
#   third_party/qscintilla/build.sh            the patched control
#   third_party/qscintilla/build.sh --source   only fetches and unpacks the unpatched source
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cache=${QSCINTILLA_CACHE:-$root/.cache/qscintilla}
package=qscintilla2
version=$(dpkg-query -W -f='${Version}' libqscintilla2-qt6-dev 2>/dev/null || true)
if [ -z "$version" ]; then
  echo "build.sh: libqscintilla2-qt6-dev is not installed (./scripts/deps installs it)" >&2
  exit 1
fi
mkdir -p "$cache"
# One build at a time: two build folders configured at once wait for each other.
exec 9>"$cache/.lock"
flock 9

upstream=${version#*:}
upstream=${upstream%-*}
upstream=${upstream%+dfsg}
download="$cache/download/$version"
source_dir="$cache/source/$version"

fetch() {
  if [ -f "$download/.done" ]; then return; fi
  rm -rf "$download"
  mkdir -p "$download/sources.d" "$download/lists/partial" "$download/apt-cache/archives/partial"
  : >"$download/sources.list"
  local machine
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      >"$download/sources.d/debian.sources"
  elif [ -f /etc/apt/sources.list ]; then
    sed -n -e 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$download/sources.d/debian.list"
  else
    echo "build.sh: no apt sources file to copy" >&2
    exit 1
  fi
  local apt=(-o "Dir::Etc::SourceParts=$download/sources.d" -o "Dir::Etc::SourceList=$download/sources.list"
    -o "Dir::State::Lists=$download/lists" -o "Dir::Cache=$download/apt-cache")
  echo "build.sh: fetching Debian's source of $package $version" >&2
  apt-get "${apt[@]}" update -qq >&2
  (cd "$download" && apt-get "${apt[@]}" source --download-only "$package=$version" >&2)
  touch "$download/.done"
}

unpack() {
  if [ -f "$source_dir/.done" ]; then return; fi
  rm -rf "$source_dir"
  mkdir -p "$(dirname "$source_dir")"
  local dsc
  dsc=$(ls "$download"/*.dsc | head -1)
  dpkg-source --no-check -x "$dsc" "$source_dir" >&2
  touch "$source_dir/.done"
}

fetch
unpack
if [ "${1:-}" = "--source" ]; then
  echo "$source_dir"
  exit 0
fi

shopt -s nullglob
patches=("$here"/patches/*.patch)
key=$(cat "$0" "${patches[@]}" | sha256sum | cut -c1-16)
build="$cache/build/$version-$key"
install="$build/install"
if [ -f "$install/.done" ]; then
  echo "$install"
  exit 0
fi
rm -rf "$build"
mkdir -p "$build"
cp -a "$source_dir" "$build/src"
for p in "${patches[@]}"; do
  echo "build.sh: applying $(basename "$p")" >&2
  patch -d "$build/src" -p1 --quiet --forward <"$p" >&2
done
echo "build.sh: building the control (static, release)" >&2
start=$(date +%s)
mkdir -p "$build/obj" "$install/include" "$install/lib"
(
  cd "$build/obj"
  qmake6 "$build/src/src/qscintilla.pro" CONFIG+=staticlib CONFIG+=release CONFIG-=debug \
    CONFIG-=debug_and_release >&2
  make -s -j"$(nproc)" >&2
)
cp -a "$build"/obj/libqscintilla2_qt6.a "$install/lib/"
cp -a "$build/src/src/Qsci" "$install/include/"
echo "build.sh: the control took $(($(date +%s) - start)) s to build" >&2
touch "$install/.done"
echo "$install"
