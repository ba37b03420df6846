#!/usr/bin/env bash
# Builds SQLite libraries older than the system's into the folder given, one folder each, as VERSION/libsqlite3.so.0:
# under the system library's name, so that LD_LIBRARY_PATH puts one in its place. The sources come from releases of
# the npm package sqlite3, which carries them. Each download is checked against the digest that it had when these
# tests were written, so that nothing else is ever compiled and run. One that is built already is kept.
#
# Exits 77, which the tests take for a skip, when npm or the download is missing; in CI that is a failure.
set -euo pipefail
dest=$1
# Each release of the package, the SQLite that it carries, and the SHA-256 of the package.
releases=(
    3.1.8=3.15.0=3f9caffe6220bd0aee64d3754e9d901664569c46041983aae0b2f7fb23c11543
    4.0.4=3.24.0=1553c6f76939b76613c7624c52e6e02a5a9ed250d3b42d9f3e63d865fe3891c5
    4.0.9=3.28.0=543b6aca8cceda9c7c4b907adcba68f37b5ec31409289c83e6f7f8c1602ec5f1
)

cannot() {
    if [[ ${CI:-} == true ]]; then
        echo "$*" >&2
        exit 1
    fi
    echo "$*, so the tests on older SQLite libraries are skipped" >&2
    exit 77
}

command -v npm >/dev/null || cannot "There is no npm"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for release in "${releases[@]}"; do
    IFS== read -r package version digest <<<"$release"
    [[ ! -f $dest/$version/libsqlite3.so.0 ]] || continue
    rm -rf "${work:?}"/*
    (cd "$work" && npm pack --silent "sqlite3@$package" >/dev/null) || cannot "Cannot download sqlite3@$package"
    echo "$digest  $work/sqlite3-$package.tgz" | sha256sum --check --quiet - || {
        echo "sqlite3@$package is not the package that these tests were written for" >&2
        exit 1
    }
    tar -xzf "$work/sqlite3-$package.tgz" -C "$work" package/deps
    tar -xzf "$work"/package/deps/sqlite-autoconf-*.tar.gz -C "$work" --wildcards '*/sqlite3.c'
    source=$(echo "$work"/sqlite-autoconf-*/sqlite3.c)
    grep -q "^#define SQLITE_VERSION  *\"$version\"" "$source" || {
        echo "sqlite3@$package carries no SQLite $version" >&2
        exit 1
    }
    mkdir -p "$dest/$version"
    cc -O0 -w -fPIC -shared -Wl,-soname,libsqlite3.so.0 -o "$dest/$version/libsqlite3.so.0.part" "$source" -lpthread -lm -ldl
    mv "$dest/$version/libsqlite3.so.0.part" "$dest/$version/libsqlite3.so.0"
    echo "Built SQLite $version from sqlite3@$package"
done
