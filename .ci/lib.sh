# shellcheck shell=bash disable=SC2154 # make exports what is named below
# CI's helpers, for .ci/run, make, .ci/step and each recipe; sourcing runs nothing. They read what
# .ci/jobs.mk exports: $work, the tree, and $dsc.
say() { printf 'ci: %s\n' "$*"; }
die() { say "$*" >&2 && exit 1; }
# Runs a command as CI_USER, with a home in build/ci, if root runs it and CI_USER is set.
as_user() {
  if [ "$(id -u)" -ne 0 ] || [ -z "${CI_USER:-}" ]; then "$@"; else
    runuser -u "$CI_USER" -- env HOME="$work/build/ci/home" "$@"
  fi
}
# Runs a command as root, through sudo if need be; the first argument says why.
as_root() { if [ "$(id -u)" -eq 0 ]; then "${@:2}"; else say "sudo: $1" && sudo "${@:2}"; fi; }
# control TOOL FINDING COMMAND...: COMMAND runs TOOL on a control, a known fault. TOOL must fail,
# saying FINDING, or it is not set up as the repository says.
control() {
  local out
  if out=$("${@:3}" 2>&1) || ! grep -qF -- "$2" <<<"$out"; then
    die "$out"$'\n'"$1 did not find its control's fault, '$2': is it set up?"
  fi
  say "$1 found its control's fault: $2"
}
# linted PLANT TOOL...: TOOL passes on the files named on standard input, NUL-separated, and fails
# on a control: the first of them, in build/ci/control/, with the sed script PLANT applied.
linted() {
  local files copy
  mapfile -d '' files
  [ "${#files[@]}" -gt 0 ] || die "$2: no file to check"
  copy=build/ci/control/${files[0]##*/}
  mkdir -p build/ci/control
  sed "$1" "${files[0]}" >"$copy"
  "${@:2}" "${files[@]}" || die "$2: the findings above"
  control "$2" "$copy" "${@:2}" "$copy"
  say "$2: nothing in ${#files[@]} files"
}
# readme HEADING N: runs, as written, the Nth command that README.md shows under "## HEADING".
readme() {
  local command
  command=$(sed -n "/^## $1\$/,/^## /s/^    //p" README.md | sed -n "$2p")
  [ -n "$command" ] || die "README.md shows no command $2 under '## $1'"
  say "README.md's: $command" && bash -euo pipefail -c "$command"
}
# The tested tree's files that match PATTERNs, tracked or new, NUL-separated; tree: a tar of them.
files() { git -C "$work" -c safe.directory="$work" ls-files -z -co --exclude-standard -- "$@"; }
tree() { files . | tar -C "$work" --null -T - --ignore-failed-read -c; }
# The Debian archive's indexes that apt reads, as CODENAME SITE lines; the first's, the mirror.
debian_indexes() {
  apt-get indextargets --format "\$(CODENAME) \$(SITE)" 'Origin: Debian' 'Label: Debian'
}
debian_mirror() { debian_indexes | awk '{ print $2; exit }' | grep . || die "no Debian index"; }
# The machine's release if CI checks it, else none: 12 or 13 by os-release, unstable by an index.
host_release() {
  case $(. /etc/os-release && echo "${VERSION_CODENAME:-}") in
    bookworm | trixie) . /etc/os-release && echo "$VERSION_CODENAME" ;;
    *) debian_indexes | awk '$1 == "sid" { s = "unstable" } END { print s ? s : "none" }' ;;
  esac
}
# make_chroot PATH [PACKAGE...]: mmdebstrap makes the chroot at PATH in a user namespace, from its
# release (and its updates, if stable) on the mirror. By its name: RELEASE-tools, a folder with the
# PACKAGEs (PACKAGE:ARCH if foreign); RELEASE-VARIANT-ARCH.tar[.gz], a tarball each job unpacks.
make_chroot() {
  local path=$1 name=${1##*/} release kind mirror opts sources
  release=${name%%-*} kind=${name#*-} && kind=${kind%%.*} && mirror=$(debian_mirror)
  shift
  sources=("deb $mirror $release main")
  [ "$release" = unstable ] || sources+=("deb $mirror $release-updates main")
  if [ "$kind" = tools ]; then
    # Nobody reads the documentation, manual pages or translations in there.
    opts=(--variant=apt "--include=$*" --dpkgopt=path-exclude=/usr/share/{doc,man,locale}/\*
      "--architectures=$(dpkg --print-architecture)$(printf '%s\n' "$@" | sed -n 's/.*:/,/p' |
        sort -u | tr -d '\n')")
  else
    # man-db would index the manual pages after each install; no build reads them.
    opts=(--variant="${kind%-*}" --architectures="${kind#*-}" --customize-hook="echo
      'man-db man-db/auto-update boolean false' | chroot \"\$1\" debconf-set-selections")
  fi
  mmdebstrap --mode=unshare --aptopt='Acquire::Retries "3"' \
    --aptopt='Acquire::Check-Valid-Until "false"' "${opts[@]}" "$release" "$path" "${sources[@]}"
}
# sbuild_in FOLDER CHROOT [OPTION...]: sbuild builds the source package in FOLDER, on every core,
# in a fresh copy of CHROOT, new and so not upgraded; fails unless every test passed, but nocheck.
sbuild_in() {
  rm -rf "$1" && mkdir -p "$1" && cd "$1" || return
  sbuild --chroot-mode=unshare --chroot="$2" --no-apt-upgrade --no-apt-distupgrade --verbose \
    --dist="$(dpkg-parsechangelog -l "$work/debian/changelog" -S Distribution)" --jobs="$(nproc)" \
    --no-run-lintian --no-run-piuparts --no-run-autopkgtest "${@:3}" "$dsc"
  find . -name '*.build' -type l -delete # a second name for the log
  say "sbuild: $(grep -h '^Status: ' ./*.build)"
  [[ $* == *nocheck* ]] || grep -q '^100% tests passed' ./*.build
}
