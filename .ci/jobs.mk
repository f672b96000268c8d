# CI's jobs and chroots, as make targets that .ci/run runs: a job, build/ci/NAME.ok, each time it
# is asked; a chroot, $(chroots)/NAME, once. A run may set work, the tree; chroots; JOBS; host, the
# machine's release if CI checks it; CI_I386, cross if the kernel runs no i386 program; CI_USER.
.ONESHELL:
.DELETE_ON_ERROR:
MAKEFLAGS += --no-builtin-rules --no-print-directory
work ?= $(CURDIR)
chroots ?= $(work)/build/ci/chroots
JOBS ?= $(jobs)
host := $(or $(host),$(shell bash -c '. .ci/lib.sh && host_release'))
CI_I386 := $(or $(CI_I386),$(shell arch-test -n i386 >/dev/null 2>&1 && echo native || echo cross))
# ctest runs a test per core. No variable a recipe reads may run $(shell): .ci/step would run it.
export CTEST_PARALLEL_LEVEL := $(or $(CTEST_PARALLEL_LEVEL),$(shell nproc))
export work dsc
ok := build/ci
ci := $(work)/build/ci
deb := $(ci)/deb
version := $(shell dpkg-parsechangelog -S Version 2>/dev/null | sed 's/^[0-9]*://')
dsc := $(deb)/src/intarrays_$(version).dsc
arch := $(shell dpkg --print-architecture 2>/dev/null)
# The releases CI checks, and the architectures besides amd64 whose suite each one's g++ runs.
releases := bookworm trixie unstable
cross.bookworm := arm64 armel armhf i386 mips64el mipsel ppc64el s390x
cross.trixie := riscv64
cross.unstable := arm64 armhf i386 loong64 ppc64el riscv64 s390x
name = $(subst bookworm,Debian 12,$(subst trixie,Debian 13,$1))
# The packages jobs run with; sbuild sets up its namespace's network with ip.
build := g++ cmake ninja-build
pages := groff-base mandoc man-db po4a binutils
tests := $(build) libgtest-dev $(pages)
sbuild := sbuild iproute2
$(foreach a,$(sort $(foreach r,$(releases),$(cross.$r))),\
  $(eval gnu.$a := $(shell dpkg-architecture -a$a -qDEB_HOST_GNU_TYPE 2>/dev/null)))
# The chroots of sbuild's jobs, and of piuparts and autopkgtest; .ci/lib.sh reads their names.
buildd = $(chroots)/$1-buildd-$(or $2,amd64).tar
minbase := $(chroots)/bookworm-minbase-amd64.tar.gz
# The fixed clock and the controls, as the bench preset builds them; the checks of an install.
bench := $(work)/build/bench/bench
installed = cmake -DPREFIX=$1 -DFIXED=$(bench)/libfixedtime.so -DHARDENED=$(bench)/control \
  -P tests/check_install.cmake
# $(call job,NAME,RELEASE,PACKAGES,NEEDS) adds NAME, run with RELEASE's PACKAGES or the machine's,
# after the chroots in NEEDS ($< is the first), RELEASE's tools chroot if the machine runs another,
# and the jobs in NEEDS. NAME.what: what it checks; NAME.copy: a folder a job of a RELEASE gets in
# place of the tree; NAME.root: it runs as root.
job = $(eval $(call job_,$1,$2,$3,$4))$($1.chroots) $(patsubst %,$(ok)/%.ok,$($1.needs))
define job_
jobs += $1
$1.release := $2
$1.uses := $3
$1.needs := $(filter-out $(chroots)/%,$4)
$1.chroots := $(filter $(chroots)/%,$4) $(if $(filter-out $(host),$2),$(chroots)/$2-tools)
endef
# The upstream jobs. A checker shows it is set up by finding a control's fault; a build, by stopping
# at bench/control.cpp's warning, saying $2. dev runs README's cmake --workflow --preset dev.
warns = control 'the $1 build' '$2' cmake --build --preset $1 --target control_warning
define dev
rm -rf build/dev/Testing
readme 'Quick start' 2
grep -q 'Test Passed' build/dev/Testing/Temporary/LastTest.log || die "it ran no test"
$(call warns,dev,[-Werror=conversion])
endef
define clang
cmake --workflow --preset clang
$(call warns,clang,-Wimplicit-int-conversion])
endef
dev.what = the README's test command: debug build, every test; a warning stops the build
$(ok)/dev.ok: $(call job,dev,,$(tests)) ; $(dev)
release.what = the README's quick start runs each program as golden, and finds no test package
$(ok)/release.ok: $(call job,release,,$(build),cost)
	for p in $$(cmake -P cmake/programs.cmake | cut -d' ' -f1); do
	  echo "==> $$p"; cat "tests/golden/$$p.out"; cat "tests/golden/$$p.in" >&3
	done >$(ci)/run.expected 3>$(ci)/run.in
	LD_PRELOAD=$(bench)/libfixedtime.so readme 'Quick start' 1 <$(ci)/run.in | tee $(ci)/run.out
	sed -n '/^==> /,$$p' $(ci)/run.out | diff $(ci)/run.expected - || die "it printed the > lines"
	say "it printed each program's golden output, under its name"
	! grep -iE '^(GTest|GMock|GROFF|MANDOC|LEXGROG)[^:]*:' build/release/CMakeCache.txt ||
	  die "the release configure looked for a test package"
asan.what = the asan workflow: the tests under AddressSanitizer and UBSan, which find their controls
$(ok)/asan.ok: $(call job,asan,,$(tests))
	cmake --workflow --preset asan
	control AddressSanitizer heap-buffer-overflow build/asan/bench/control read
	control UBSan 'signed integer overflow' build/asan/bench/control overflow
format.what = each formatter and shellcheck finds a control, and nothing in any script or recipe
$(ok)/format.ok: $(call job,format,,clang-format-19 cmake-format git shfmt shellcheck)
	files '*.cpp' '*.hpp' '*.c' | linted 's/^/ /' clang-format-19 --dry-run -Werror
	files CMakeLists.txt '*/CMakeLists.txt' '*.cmake' | linted 's/^/ /' cmake-format --check
	shell=$$(files . | xargs -0 shfmt -f)
	tr '\n' '\0' <<<"$$shell" | linted 's/^/ /' shfmt -d
	# Each recipe of this file as bash gets it, on either path for i386; plan's as sh gets it.
	rm -rf $(ci)/recipes && mkdir $(ci)/recipes
	recipes=(make -f .ci/jobs.mk -s chroots=/none JOBS="$(jobs)" run)
	CI_RECIPES=$(ci)/recipes "$${recipes[@]}" CI_I386=native
	mv $(ci)/recipes/build-i386.bash $(ci)/recipes/build-i386-native.bash
	CI_RECIPES=$(ci)/recipes "$${recipes[@]}" CI_I386=cross
	make -f .ci/jobs.mk -n plan >$(ci)/recipes/plan.dash
	# shellcheck disable=SC2016 # sed's $$, not the shell's
	{ tr '\n' '\0' <<<"$$shell" && find $(ci)/recipes -type f -print0; } |
	  linted '$$a echo $$1' shellcheck -x
clang.what = the clang workflow: the dev build and tests with clang, whose warning stops the build
$(ok)/clang.ok: $(call job,clang,,$(tests) clang) ; $(clang)
cost.what = memcheck finds faults in its controls alone; no program costs more than its C program
$(ok)/cost.ok: $(call job,cost,,$(build) valgrind)
	cmake --workflow --preset memcheck
	bench/cost.sh build/bench | sed 's/^/ci: /'
fuzz.what = a minute of fuzzing the reader of x, which it reaches, finds no failing input
$(ok)/fuzz.ok: $(call job,fuzz,,clang libclang-rt-dev)
	cmake --workflow --preset fuzz
	mkdir -p $(ci)/corpus build/fuzz/artifacts
	build/fuzz/fuzz/readthreshold_fuzz -max_total_time=60 -print_final_stats=1 -print_coverage=1 \
	  -artifact_prefix=build/fuzz/artifacts/ $(ci)/corpus fuzz/corpus 2>&1 | tee $(ci)/fuzz.out ||
	  die "the fuzzer failed, saying why above; an input it failed on is in build/fuzz/artifacts/"
	grep -q '^COVERED_FUNC: .*::readThreshold(' $(ci)/fuzz.out || die "it never reached the reader"
	say "fuzzing: the reader reached, no failing input in 60 s"
tidy.what = clang-tidy 19 finds nothing in any source of the dev build, but its control
$(ok)/tidy.ok: $(call job,tidy,,clang-tidy-19,dev)
	run-clang-tidy-19 -p build/dev -quiet -j "$$(nproc)" >$(ci)/tidy.out 2>&1 || : # any status
	found=$$(sed -nE "s,^($$PWD/)?([^:]*):.* (warning|error): .*\[([^],]*).*,\2 \4,p" $(ci)/tidy.out)
	[ "$$(sort -u <<<"$$found")" = 'bench/control.cpp readability-braces-around-statements' ] ||
	  { grep -E ' (warning|error): ' $(ci)/tidy.out | sort -u; die "clang-tidy 19 found the above"; }
	say "clang-tidy 19: nothing but its control's finding"
version.what = CMake's version is the changelog's, without -1, +b1, +nmu1, +deb12u1 or ~bpo12+1
$(ok)/version.ok: $(call job,version,,dpkg-dev,release)
	upstream=$$(sed -E ':a; s/(-[^-]*|\+(b|nmu|deb[0-9]+u)[0-9]+|~bpo[0-9]+\+[0-9]+)$$//;ta' \
	  <<<$(version))
	grep -qxF "CMAKE_PROJECT_VERSION:STATIC=$$upstream" build/release/CMakeCache.txt ||
	  die "CMakeLists.txt's version is not $$upstream, debian/changelog's $(version) but its suffixes"
	say "upstream $$upstream in CMakeLists.txt, Debian $(version)"
install.what = the README's install after its quick start passes the checks of an install, hardened
$(ok)/install.ok: $(call job,install,,po4a devscripts,release)
	rm -rf $(ci)/user
	HOME=$(ci)/user readme Installing 1
	$(call installed,$(ci)/user/.local)
# The package's builds, each in a fresh copy of its chroot, and their checks.
source.what = dpkg-source builds the source package of the tested tree
$(ok)/source.ok: $(call job,source,,dpkg-dev git)
	rm -rf $(deb)/src
	mkdir -p $(deb)/src/intarrays
	tree | tar -x -C $(deb)/src/intarrays
	cd $(deb)/src
	dpkg-source -b intarrays
	say "source package $(notdir $(dsc))"
build.what = sbuild with Debian 12's packages: tests run, and the source built too
$(ok)/build.ok: $(call job,build,,$(sbuild),$(call buildd,bookworm) source)
	sbuild_in $(deb)/build $< --source --source-only-changes
build-binnmu.what = sbuild builds a binNMU: tests run
$(ok)/build-binnmu.ok: $(call job,build-binnmu,,$(sbuild),$(call buildd,bookworm) source)
	sbuild_in $(deb)/build-binnmu $< --binNMU=1 \
	  --make-binNMU="Rebuild to check that a binNMU builds." \
	  --maintainer="$$(sed -n 's/^Maintainer: //p' debian/control)"
crossbuild-arm64.what = sbuild cross-builds arm64
$(ok)/crossbuild-arm64.ok: $(call job,crossbuild-arm64,,$(sbuild),$(call buildd,bookworm) source)
	sbuild_in $(deb)/crossbuild-arm64 $< --host=arm64 --profiles=cross,nocheck
build-trixie.what = sbuild with Debian 13's packages: tests run
$(ok)/build-trixie.ok: $(call job,build-trixie,,$(sbuild),$(call buildd,trixie) source)
	sbuild_in $(deb)/build-trixie $<
build-unstable.what = sbuild with unstable's packages: tests run
$(ok)/build-unstable.ok: $(call job,build-unstable,,$(sbuild),$(call buildd,unstable) source)
	sbuild_in $(deb)/build-unstable $<
ifeq ($(CI_I386),native)
build-i386.what = sbuild in an i386 chroot: tests run
$(ok)/build-i386.ok: $(call job,build-i386,,$(sbuild),$(call buildd,bookworm,i386) source)
	sbuild_in $(deb)/build-i386 $< --arch=i386
else
build-i386.what = sbuild cross-builds i386, where the kernel runs no i386 program; cross-i386 tests
$(ok)/build-i386.ok: $(call job,build-i386,,$(sbuild),$(call buildd,bookworm) source cross-i386)
	sbuild_in $(deb)/build-i386 $< --host=i386 --profiles=cross,nocheck
endif
build-twice.what = sbuild builds nocheck twice in one tree: clean restores it, same .deb bytes
$(ok)/build-twice.ok: $(call job,build-twice,,$(sbuild),$(call buildd,bookworm) build)
	# shellcheck disable=SC2016 # sbuild's shell reads these
	sbuild_in $(deb)/build-twice $< --profiles=nocheck --finished-build-commands='
	  cd %SBUILD_PKGBUILD_DIR && user=$$(stat -c %%U .) &&
	  runuser -u "$$user" -- dpkg-buildpackage -us -uc -b -Pnocheck &&
	  runuser -u "$$user" -- debian/rules clean && dpkg-source --no-check -x ../*.dsc ../unpacked &&
	  diff -r ../unpacked . && echo "ci: the clean target restores the tree"'
	grep -qx 'ci: the clean target restores the tree' $(deb)/build-twice/*.build
	! grep -E '^ libgtest-dev ' $(deb)/build-twice/*.buildinfo || die "nocheck installed GoogleTest"
	for f in $(deb)/build/*.deb; do cmp "$$f" "$(deb)/build-twice/$${f##*/}"; done
	say "the nocheck build gives the .deb bytes of the build with tests"
piuparts.what = piuparts: install, purge, and upgrade to the binNMU (as root)
piuparts.root := yes
$(ok)/piuparts.ok: $(call job,piuparts,,piuparts dpkg-dev,$(minbase) build build-binnmu)
	mkdir -p $(deb)/older
	cp $(deb)/build/intarrays_$(version)_$(arch).deb $(deb)/older/
	(cd $(deb)/older; dpkg-scanpackages . >Packages 2>/dev/null) # no cwd in what piuparts mounts
	as_root "piuparts installs the package in a chroot it enters" piuparts --basetgz=$< \
	  --distribution=bookworm --mirror="$$(debian_mirror)" --bindmount=$(deb)/older \
	  --extra-repo="deb [trusted=yes] file://$(deb)/older ./" $(deb)/build-binnmu/*_$(arch).deb
	say "piuparts: install, purge, and upgrade to the binNMU passed"
autopkgtest.what = autopkgtest of the package in a fresh chroot
$(ok)/autopkgtest.ok: $(call job,autopkgtest,,autopkgtest,$(minbase) build)
	autopkgtest --apt-upgrade $(deb)/build/intarrays_$(version)_$(arch).deb $(dsc) \
	  -- unshare --tarball $< 2>&1 | tee $(ci)/autopkgtest.out
	sed -n '/@@@@ summary/,$$ { s/^/ci: /; p; }' $(ci)/autopkgtest.out
hardening.what = the package's files pass the checks of an install, hardening-check's too
$(ok)/hardening.ok: $(call job,hardening,,devscripts cmake,build cost)
	dpkg-deb --extract $(deb)/build/intarrays_$(version)_$(arch).deb $(ci)/root
	$(call installed,$(ci)/root/usr)
# Not varied: users, groups, host and domain names, file order: they need privileges or FUSE.
reprotest.what = reprotest: the package built again, the same, in a varied environment
$(ok)/reprotest.ok: $(call job,reprotest,,reprotest faketime locales-all debhelper $(tests),source)
	mkdir -p $(ci)/reprotest
	cd $(ci)/reprotest
	reprotest --vary=-user_group,-domain_host,-fileordering $(dsc) -- null
	say "reprotest: the same bytes"
# The upstream workflows with each release's packages. $(call cross,ARCH,RELEASE,NAME) adds NAME.
dev-unstable.what = the README's test command with unstable's g++
$(ok)/dev-unstable.ok: $(call job,dev-unstable,unstable,$(tests)) ; $(dev)
clang-unstable.what = the clang workflow with unstable's clang
$(ok)/clang-unstable.ok: $(call job,clang-unstable,unstable,$(tests) clang) ; $(clang)
cross_uses = $(build) $(pages) dpkg-dev qemu-user g++-$(gnu.$1) libgtest-dev:$1
define cross
$3.what = the cross workflow for $1 with $(call name,$2)'s g++, tests under qemu-user
$(ok)/$3.ok: $(call job,$3,$2,$(call cross_uses,$1))
	DEB_HOST_ARCH=$1 cmake --workflow --preset cross
endef
$(foreach r,$(releases),$(foreach a,$(cross.$r),\
  $(eval $(call cross,$a,$r,cross-$a$(patsubst %,-%,$(filter-out bookworm,$r))))))
# The checks of every build: dpkg-buildflags gives the hardening flags, the upstream build none.
builds = $(filter build build-%,$(jobs)) crossbuild-arm64
flags := -fstack-protector-strong|-fstack-clash-protection|_FORTIFY_SOURCE|-z,relro|-z,now
blhc.what = blhc: each hardening flag on every build line, once
$(ok)/blhc.ok: $(call job,blhc,,blhc,$(builds))
	for log in $(deb)/*/*.build; do
	  blhc --debian --all "$$log"
	  ! grep -E -- '($(flags)).*\1' "$$log" || die "a hardening flag stands twice on these lines"
	done
	say "blhc: every compile and link line carries the hardening flags, each once"
lintian.what = unstable's lintian --pedantic: no tag on any .changes
lintian.copy := $(deb)
$(ok)/lintian.ok: $(call job,lintian,unstable,lintian,$(builds))
	lintian --pedantic -E -I --fail-on error,warning,info,pedantic,experimental ./*/*.changes
	say "unstable's $$(lintian --version): no tag on $$(printf "%s\n" ./*/*.changes | wc -l) .changes"
# A tools chroot holds the packages of its release's selected jobs.
closure = $(sort $1 $(foreach j,$1,$(call closure,$($j.needs))))
selected := $(filter $(call closure,$(JOBS)),$(jobs))
$(if $(filter-out $(jobs),$(JOBS)),$(error no job $(filter-out $(jobs),$(JOBS))))
needed := $(sort $(foreach j,$(selected),$($j.chroots)))
$(foreach r,$(releases),$(eval $r-tools.uses := \
  $(sort $(foreach j,$(selected),$(if $(filter $r,$($j.release)),$($j.uses))))))
$(chroots)/%: ; make_chroot $@ $($*.uses)
# .ci/step runs each recipe, as the variables of its job ask: see there.
$(ok)/%.ok $(chroots)/%: SHELL := $(CURDIR)/.ci/step
$(ok)/%.ok $(chroots)/%: .SHELLFLAGS = $@ in=$(call in,$(j)) copy=$($(j).copy) \
  user=$(if $($(j).root),,$(CI_USER)) -c
j = $(basename $(@F))
in = $(if $($1.release),$(or $(filter %-tools,$($1.chroots)),/))
.PHONY: run list plan $(jobs:%=$(ok)/%.ok)
# make starts last a job whose prerequisites are being made: first the tools chroots, then the rest.
first = $(foreach j,$(filter $(foreach k,$(selected),$($k.needs)),$(selected)),\
  $(if $($j.needs)$($j.chroots),,$(ok)/$j.ok))
run: $(filter %-tools,$(needed)) $(first) $(needed) $(selected:%=$(ok)/%.ok)
# Each job: its name, whose packages it runs with, its chroots (a tools chroot: where), its what.
tab := $(shell printf '\t')
row = $1$(tab)$(or $(call name,$($1.release)),the machine)'s$(tab)$(notdir $($1.chroots))
list: ; $(foreach j,$(jobs),$(info $(call row,$j)$(tab)$(value $j.what)))
# The run in four lines: the machine, its packages (python3: mmdebstrap's filter), chroots, jobs.
packages = $(sort $(foreach j,$(selected),$(if $(filter %-tools,$($j.chroots)),,$($j.uses)) \
  $(if $($j.release),bubblewrap)) $(if $(needed),mmdebstrap uidmap python3))
machine = the machine runs $(host:none=a release CI does not check); i386 path: $(CI_I386)
plan: ; printf '%s\n' '$(machine)' '$(packages)' '$(notdir $(needed))' '$(selected)'
