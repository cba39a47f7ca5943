#!/usr/bin/env bash
# Builds the .deb from a finished build, installs it into a fresh dpkg root, runs the installed game
# headless to the main menu and into a level from its own content, checks its desktop entry and
# metainfo, then removes the package: none of its files may stay behind.
#   package_install.sh BUILD_DIR [DEB]   (DEB: an already built package to check instead)
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package_install: $*" >&2; exit 1; }

if [ $# -ge 2 ]; then
  deb=$(realpath "$2")
else
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
  deb=$(ls "$work"/out/*.deb)
fi
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends
# The game opens its video and notification libraries when first used: the package names them.
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libavcodec libavformat libavutil libswscale libnotify; do
  grep -qE "(^|, )$lib[0-9]" <<<"$depends" || fail "the package does not depend on $lib"
done

# A root of its own: dpkg's database and the files, nothing of the machine's.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
dpkg_root() {
  dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless \
    --log=/dev/null "$@"
}
dpkg_root --install "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg --install failed"; }

game=$root/usr/games/prankhouse
[ -x "$game" ] || fail "no executable at /usr/games/prankhouse"
for f in usr/share/prankhouse/scenes/Boot.json usr/share/applications/org.prankhouse.Prankhouse.desktop \
  usr/share/metainfo/org.prankhouse.Prankhouse.metainfo.xml usr/share/man/man6/prankhouse.6.gz \
  usr/share/doc/prankhouse/copyright usr/share/icons/hicolor/16x16/apps/org.prankhouse.Prankhouse.png \
  usr/share/icons/hicolor/512x512/apps/org.prankhouse.Prankhouse.png; do
  [ -f "$root/$f" ] || fail "the package has no /$f"
done

version=$("$game" --version)
[ "$version" = "prankhouse $(dpkg-deb --field "$deb" Version)" ] || fail "--version says '$version'"
echo "$version"
zcat "$root/usr/share/man/man6/prankhouse.6.gz" | grep -qF 'until\-state' || fail "the manual page lacks --until-state"

# The player's folders come from XDG, under a home of its own; the game runs from elsewhere than
# the build, so only its own location can lead it to the content.
home=$work/home
run() {
  (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" "$game" --headless --offline "$@")
}
run --until-state MainMenu --seconds 60 --strict-content >"$work/menu.log" 2>&1 ||
  { tail -20 "$work/menu.log" >&2; fail "the installed game did not reach the main menu"; }
grep -q "content directory $root/usr/share/prankhouse\$" "$work/menu.log" ||
  { grep "content directory" "$work/menu.log" >&2; fail "the installed game did not read its installed content"; }
[ -f "$home/data/prankhouse/prefs.db" ] || fail "no profile store in \$XDG_DATA_HOME/prankhouse"
[ -f "$home/state/prankhouse/prankhouse.log" ] || fail "no log in \$XDG_STATE_HOME/prankhouse"
[ -d "$home/config/prankhouse" ] || fail "no \$XDG_CONFIG_HOME/prankhouse"
echo "main menu: ok"
run --level 1 --seconds 20 --report "$work/level.json" >"$work/level.log" 2>&1 ||
  { tail -20 "$work/level.log" >&2; fail "the installed game did not start level 1"; }
grep -q '"game_state": *"GamePlay"' "$work/level.json" && grep -q '"outcome": *"running"' "$work/level.json" ||
  fail "level 1 is not being played: $(grep -o '"game_state": *"[A-Za-z]*"' "$work/level.json")"
echo "level 1: ok"

# The desktop's own checkers (scripts/install-deps installs them).
desktop-file-validate "$root/usr/share/applications/org.prankhouse.Prankhouse.desktop" ||
  fail "desktop-file-validate failed"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.prankhouse.Prankhouse.metainfo.xml" \
  >"$work/as.log" 2>&1 || { cat "$work/as.log" >&2; fail "appstreamcli validate failed"; }
echo "desktop entry and metainfo: valid"

# Removing it leaves nothing of the package: every file dpkg listed is gone.
dpkg_root --listfiles prankhouse >"$work/files"
dpkg_root --purge prankhouse >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg --purge failed"; }
left=0
while read -r path; do
  if [ -f "$root$path" ] || [ -L "$root$path" ]; then echo "left behind: $path" >&2; left=1; fi
done <"$work/files"
[ -d "$root/usr/share/prankhouse" ] && { echo "left behind: /usr/share/prankhouse" >&2; left=1; }
[ $left -eq 0 ] || fail "files of the package stayed after its removal"
[ -f "$home/data/prankhouse/prefs.db" ] || fail "the removal took the player's data"
echo "removed: $(wc -l <"$work/files") paths gone, the player's data kept"
