#!/usr/bin/env bash
# Installs what the browser build needs, from Debian's packages: Emscripten, Chromium (for the browser
# test) and the tools that fetch Debian's source packages; adds a deb-src entry for Debian's archive
# when none is configured yet. Only what is missing is installed; as root, or through sudo.
set -euo pipefail

packages=(emscripten chromium dpkg-dev python3 xz-utils tcl)

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  SUDO="missing"
fi
need_root() {
  if [ "$SUDO" = missing ]; then
    echo "web-setup: $1 needs root" >&2
    exit 1
  fi
}

# The libraries for the browser are built from Debian's own sources, so apt needs a deb-src line.
srcfile=/etc/apt/sources.list.d/tessaroon-src.sources
updated=0
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_root "adding a deb-src entry"
  echo "web-setup: adding Debian's source archive to apt ($srcfile)"
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  $SUDO tee "$srcfile" >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  $SUDO apt-get update -q
  updated=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  need_root "installing ${missing[*]}"
  echo "web-setup: installing from Debian's packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  [ "$updated" -eq 1 ] || $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
