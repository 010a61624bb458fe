#!/usr/bin/env bash
# Usage: check_install.sh BUILD_DIR RESOURCES_DIR
# Installs BUILD_DIR into a temporary prefix as scripts/install.sh does and
# checks what a desktop needs: the program without its debug information,
# every resource file as built, a valid desktop entry, icons and AppStream
# metadata, the manual page, copyright file and change log; then makes the
# .deb and checks it, the program in it built hardened (and with lintian
# where it is installed), and starts the installed program offscreen, which
# must come up and quit cleanly on SIGTERM with nothing on standard error.
set -euo pipefail
build="$1"
resources="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# An ELF file carries neither a symbol table nor debug sections.
stripped() {
  local sections
  sections="$(readelf -S --wide "$1")" || return 1
  ! grep -Eq '\] \.(symtab|debug_[a-z_]+|zdebug_[a-z_]+) ' <<<"$sections"
}

prefix="$work/prefix"
bash "$(dirname "$0")/../../scripts/install-build.sh" "$build" "$prefix" >/dev/null
id=io.veltrona.Veltrona

[ -x "$prefix/bin/veltrona" ] || fail "no program at bin/veltrona"
stripped "$build/bin/veltrona" && fail "the built program is stripped already: this check would show nothing"
stripped "$prefix/bin/veltrona" || fail "the installed program keeps its symbols or debug information"
for f in share/doc/veltrona/copyright share/doc/veltrona/changelog.gz share/man/man1/veltrona.1.gz; do
  [ -s "$prefix/$f" ] || fail "no $f"
done
installed="$prefix/share/veltrona/Resources"
count=0
for f in "$resources"/*; do
  name="$(basename "$f")"
  cmp -s "$f" "$installed/$name" || fail "resource not installed as built: $name"
  count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "the build has no resources to compare with"

desktop="$prefix/share/applications/$id.desktop"
desktop-file-validate "$desktop" >"$work/validate" || fail "desktop entry does not validate: $(cat "$work/validate")"
grep -qx 'GenericName=Statistics Calculator' "$desktop" || fail "generic name"
grep -qx 'Categories=Education;Science;Math;' "$desktop" || fail "categories"
grep -qx "Icon=$id" "$desktop" || fail "icon name"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
  || fail "metainfo does not validate"
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for size in 48 128 256; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}px icon"
done

# The package, from the same build.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null) || fail "cpack -G DEB failed"
deb="$(ls "$work"/package/veltrona_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
contents="$(dpkg-deb -c "$deb")"
grep -q 'libqt6widgets6' <<<"$depends" || fail "the package does not depend on Qt: $depends"
grep -q './usr/bin/veltrona$' <<<"$contents" || fail "the package has no /usr/bin/veltrona"
grep -q './usr/share/veltrona/Resources/TcvTable.txt$' <<<"$contents" || fail "the package has no resources"
grep -q "./usr/share/applications/$id.desktop$" <<<"$contents" || fail "the package has no desktop entry"
# Each line of the long description starts with exactly one blank: a front
# end shows a line that starts with two as it stands, on a line of its own.
description="$(dpkg-deb -f "$deb" Description)"
continuation="$(tail -n +2 <<<"$description")"
[ -n "$continuation" ] || fail "the package has no long description"
! grep -Ev '^ [^ ]' <<<"$continuation" || fail "a long description line does not start with one blank"
dpkg-deb -x "$deb" "$work/unpacked"
stripped "$work/unpacked/usr/bin/veltrona" || fail "the packaged program keeps its symbols or debug information"
# Hardened as Debian's own programs: relocations read-only and bound at
# start-up, and the stack protector in.
packaged="$work/unpacked/usr/bin/veltrona"
grep -q 'GNU_RELRO' <<<"$(readelf -lW "$packaged")" || fail "the packaged program has no read-only relocations"
grep -Eq '\(FLAGS\) +BIND_NOW' <<<"$(readelf -dW "$packaged")" || fail "the packaged program is not bound at start-up"
grep -q ' __stack_chk_fail' <<<"$(readelf --dyn-syms -W "$packaged")" \
  || fail "the packaged program has no stack protector"
# The change log's latest entry is this version, by the package's maintainer.
zcat "$work/unpacked/usr/share/doc/veltrona/changelog.gz" >"$work/changelog"
for field in Version Maintainer; do
  logged="$(dpkg-parsechangelog -l "$work/changelog" -S "$field")"
  [ "$logged" = "$(dpkg-deb -f "$deb" "$field")" ] || fail "the change log's $field is $logged"
done
if command -v lintian >/dev/null; then
  status=0
  lintian --display-info "$deb" >"$work/lintian" 2>"$work/lintian-stderr" || status=$?
  ! grep -q '^E:' "$work/lintian" || fail "lintian reports errors: $(cat "$work/lintian")"
  # The program is built hardened as Debian's own are; lintian names a missing
  # protection only as information, hence --display-info.
  ! grep -q ': hardening-' "$work/lintian" \
    || fail "the program is not built hardened: $(grep ': hardening-' "$work/lintian")"
  [ "$status" -eq 0 ] || fail "lintian failed (status $status): $(cat "$work/lintian-stderr")"
  grep '^W:' "$work/lintian" >&2 || true
else
  echo "lintian is not installed: the package is not checked by it" >&2
fi

# The installed program, started as a user would but offscreen.
runtime="$work/runtime"
mkdir -m 700 "$runtime"
env -u QT_LOGGING_RULES QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
  "$prefix/bin/veltrona" 2>"$work/stderr" &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$work/stderr")"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program did not quit cleanly (status $status): $(cat "$work/stderr")"
[ ! -s "$work/stderr" ] || fail "the program wrote on standard error: $(cat "$work/stderr")"

# A broken installation says which file is missing.
rm "$installed/TcvTable.txt"
env -u QT_LOGGING_RULES QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
  "$prefix/bin/veltrona" 2>"$work/stderr" &
pid=$!
sleep 3
kill -TERM "$pid"
wait "$pid" || true
grep -q "missing resource file $installed/TcvTable.txt" "$work/stderr" \
  || fail "a missing resource is not named: $(cat "$work/stderr")"
echo "installed program and package: all checks passed"
