#!/usr/bin/env bash
# Installs the Debian packages the game needs, asking apt only for those that are
# missing: `install-deps.sh run` what building and running take, `install-deps.sh
# test` that and what the tests and benchmarks take. Installing needs root or
# sudo. Installs at the same time wait for each other and for apt's own lock.
set -euo pipefail

RUN_PACKAGES=(
  build-essential cmake pkg-config
  nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev
  zlib1g-dev nettle-dev libcurl4-openssl-dev libfontconfig-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-dejavu-core fonts-nanum
)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3-aiosmtpd openssl
  mono-mcs mono-runtime
  clang libclang-rt-14-dev
  clang-format-14
)

case "${1:-test}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  list-run) printf '%s\n' "${RUN_PACKAGES[@]}"; exit 0 ;;
  list-test) printf '%s\n' "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"; exit 0 ;;
  *) echo "usage: $0 run|test|list-run|list-test" >&2; exit 2 ;;
esac

missing_packages() {
  local p
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
      echo "$p"
    fi
  done
}

mapfile -t missing < <(missing_packages)
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Missing packages: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO=(sudo)
  else
    echo "Installing packages needs root or sudo. Run this once, then try again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
else
  SUDO=()
fi

# One install of ours at a time (another checkout may be installing too); apt's
# own locks are waited for as well instead of failing at once.
LOCK=/var/lock/vorlane-install-deps.lock
exec 9>"$LOCK" 2>/dev/null || { LOCK=/tmp/vorlane-install-deps.lock; exec 9>"$LOCK"; }
if command -v flock >/dev/null 2>&1; then
  flock -w 1800 9 || { echo "another install has held $LOCK for 30 minutes; giving up" >&2; exit 1; }
fi
# What the other install already put in place is not asked for again.
mapfile -t missing < <(missing_packages)
[ ${#missing[@]} -eq 0 ] && exit 0

export DEBIAN_FRONTEND=noninteractive
APT_WAIT=(-o DPkg::Lock::Timeout=1800)
"${SUDO[@]}" apt-get "${APT_WAIT[@]}" update -q
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${APT_WAIT[@]}" install -y -q --no-install-recommends "${missing[@]}"
