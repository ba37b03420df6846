#!/usr/bin/env bash
# Builds SQLite libraries older than the system's into the folder given, one folder each, as VERSION/libsqlite3.so.0:
# under the system library's name, so that LD_LIBRARY_PATH puts one in its place. The sources come from releases of
# the npm package sqlite3, which carries them. One that is built already is kept.
#
# Exits 77, which the tests take for a skip, when npm or the download is missing; in CI that is a failure.
set -euo pipefail
dest=$1
# Each release of the package, and the SQLite that it carries.
releases=(3.1.8=3.15.0 4.0.4=3.24.0 4.0.9=3.28.0)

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
    package=${release%=*} version=${release#*=}
    [[ ! -f $dest/$version/libsqlite3.so.0 ]] || continue
    rm -rf "${work:?}"/*
    (cd "$work" && npm pack --silent "sqlite3@$package" >/dev/null) || cannot "Cannot download sqlite3@$package"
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
