#!/usr/bin/env bash
# What scripts/install-packages decides, on a fake system: which packages it finds missing, and how it asks for them.
# The fakes stand in for dpkg-query, apt-cache, apt-get, sudo and id, and PATH holds nothing else but the few tools
# that the script needs.
set -euo pipefail
source_root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/tree/scripts" "$work/bin"
cp "$source_root/scripts/install-packages" "$work/tree/scripts/"
for tool in bash dirname dpkg env sed; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/bash
while read -r name version; do echo "ii $name $version"; done <"$FAKE/installed"
echo "rc removed-long-ago 1.0"
FAKE
cat >"$work/bin/apt-cache" <<'FAKE'
#!/bin/bash
# policy NAME: the candidate that the fake archive offers.
while read -r name version; do
  if [[ $name == "$2" ]]; then printf '%s:\n  Installed: (none)\n  Candidate: %s\n' "$name" "$version"; fi
done <"$FAKE/archive"
FAKE
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/bash
echo "apt-get $* as $(id -u)" >>"$FAKE/log"
FAKE
cat >"$work/bin/id" <<'FAKE'
#!/bin/bash
read -r uid <"$FAKE/uid"
echo "$uid"
FAKE
cat >"$work/sudo" <<'FAKE'
#!/bin/bash
if [[ ! -e $FAKE/sudoer ]]; then echo "Sorry, user may not run sudo." >&2; exit 1; fi
[[ $1 == -v ]] && exit 0
echo 0 >"$FAKE/uid"
"$@"
FAKE
chmod +x "$work/bin/"{dpkg-query,apt-cache,apt-get,id} "$work/sudo"

cat >"$work/tree/packages.txt" <<'EOF2'
# A comment
[play]
g++
libboost-dev (>= 1.77) | libboost1.81-dev
# A comment inside a section
sox

[test]
xdotool
EOF2

# run UID SUDO INSTALLED ARCHIVE SECTIONS... : runs the script and leaves its exit code, output and apt-get calls.
run() {
  local uid=$1 sudo=$2 installed=$3 archive=$4
  shift 4
  export FAKE=$work/state
  rm -rf "$FAKE" "$work/bin/sudo" && mkdir "$FAKE"
  echo "$uid" >"$FAKE/uid"
  case $sudo in
    none) ;;
    refuses) ln -s "$work/sudo" "$work/bin/sudo" ;;
    works) ln -s "$work/sudo" "$work/bin/sudo" && : >"$FAKE/sudoer" ;;
  esac
  : >"$FAKE/installed" && : >"$FAKE/archive"
  for entry in $installed; do echo "${entry/=/ }" >>"$FAKE/installed"; done
  for entry in $archive; do echo "${entry/=/ }" >>"$FAKE/archive"; done
  : >"$FAKE/log"
  status=0
  output=$(PATH=$work/bin "$work/tree/scripts/install-packages" "$@" 2>&1) || status=$?
  calls=$(<"$FAKE/log")
}

expect() {
  local name=$1 want_status=$2 want_output=$3 want_calls=$4
  if [[ $status != "$want_status" || $output != $want_output || $calls != $want_calls ]]; then
    printf 'FAILED %s\n  exit %s, wanted %s\n  output: %s\n  wanted: %s\n  calls: %s\n  wanted: %s\n' "$name" \
      "$status" "$want_status" "$output" "$want_output" "$calls" "$want_calls"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

archive="g++=4:12.2.0-3 libboost-dev=1.74.0.3 libboost1.81-dev=1.81.0-5 sox=14.4.2 xdotool=3.2"
everything="g++=12 libboost1.81-dev=1.81.0-5 sox=14.4.2 xdotool=3.2"

run 1000 none "$everything" "$archive" play test
expect "nothing missing asks for nothing" 0 "" ""

run 1000 none "g++=12 libboost1.81-dev=1.81.0-5 sox=14.4.2" "$archive" play
expect "playing needs no test package" 0 "" ""

run 1000 none "g++=12 libboost-dev=1.74.0.3 sox=14.4.2" "$archive" play
expect "an alternative too old counts as missing, and the command names the one that fits" 1 \
  "Some packages are missing, and only root can install them. As root, run: apt-get update && apt-get install --no-install-recommends libboost1.81-dev" ""

run 1000 none "g++=12" "" play test
expect "without the archive's lists, an unversioned choice is named" 1 \
  "*As root, run: apt-get update && apt-get install --no-install-recommends libboost1.81-dev sox xdotool" ""

run 1000 refuses "libboost-dev=1.83" "$archive" play
expect "a sudo that refuses is as good as none" 1 \
  "Sorry, user may not run sudo."$'\n'"Some packages are missing, *install --no-install-recommends g++ sox" ""

run 1000 works "libboost-dev=1.83 sox=1" "$archive" play
expect "a working sudo is asked" 0 "Installing: g++" \
  "apt-get update -qq as 0"$'\n'"apt-get satisfy -y --no-install-recommends g++ as 0"

run 0 none "g++=12 sox=1" "$archive" play test
expect "root installs the entries as they are written" 0 \
  "Installing: libboost-dev (>= 1.77) | libboost1.81-dev xdotool" \
  "apt-get update -qq as 0"$'\n'"apt-get satisfy -y --no-install-recommends libboost-dev (>= 1.77) | libboost1.81-dev xdotool as 0"

run 1000 none "" "" games
expect "an unknown section is refused" 2 "packages.txt has no section \\[games\\]" ""

run 1000 none "" ""
expect "a section must be named" 2 "usage: *" ""

# The project's own list: playing asks for no test package, and the tests for everything.
cp "$source_root/packages.txt" "$work/tree/packages.txt"
run 1000 none "" "" play
expect "the game's own list leaves the test tools to ./test" 1 "*install --no-install-recommends g++ *" ""
[[ $output == *" sox "* && $output != *xdotool* && $output != *libgtest-dev* ]] || {
  echo "FAILED the play section: $output"
  failures=$((failures + 1))
}
run 1000 none "" "" play test
[[ $output == *" sox "* && $output == *xdotool* && $output == *libgtest-dev* ]] || {
  echo "FAILED the test section: $output"
  failures=$((failures + 1))
}

((failures == 0))
