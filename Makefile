# The commands a user types. Each one installs what it needs first (scripts/ensure-deps.sh).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BENCH_SECONDS ?= 10
BENCH_ROUNDS ?= 5
DEPS := scripts/ensure-deps.sh

FUZZ_SECONDS ?= 30
SOAK_MINUTES ?= 60

.PHONY: all deps build run test-deps test check fuzz soak soak-real bench install uninstall package autostart screenshots screenshots-wayland windows windows-installer clean

all: build

deps:
	@$(DEPS) build

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default -j $(JOBS)

run: build
	@$(DEPS) run
	./build/marqel

# The test tools come first, so that the build finds them: Xvfb and xdotool for the end-to-end
# tests, mingw-w64 and Wine for the Windows program's tests, lintian and appstream for the package;
# the fonts, for the program the end-to-end tests run.
test-deps:
	@$(DEPS) build run test windows wine package

test: test-deps build
	ctest --preset default -j $(JOBS)

# The unit tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
check: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Each fuzzer (tests/fuzz) for FUZZ_SECONDS, built with clang's libFuzzer and the sanitizers.
fuzz:
	@$(DEPS) build fuzz
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# A million ticks on the fake host, memory measured at the start and the end.
soak: build
	ctest --test-dir build -L soak -V

# The real program under Xvfb for SOAK_MINUTES, its memory recorded every minute.
soak-real: test-deps build
	tests/soak/real_soak.sh build/marqel $(SOAK_MINUTES) build/soak-real.csv

bench: deps
	@$(DEPS) run bench
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target marqel_bench marqel pointer_poll_baseline pointer_mover
	./build-release/bench/marqel_bench
	bench/process/run.sh build-release/marqel build-release/bench/process/pointer_poll_baseline $(BENCH_SECONDS) $(BENCH_ROUNDS)

PREFIX ?= /usr/local
# DESTDIR stages the files elsewhere: make install DESTDIR=/tmp/stage. The programs are
# installed stripped, as the package has them. Installed here (no DESTDIR), the program will run
# here: its fonts come first.
install: build
	@[ -n "$(DESTDIR)" ] || $(DEPS) run
	DESTDIR=$(DESTDIR) cmake --install build --prefix $(PREFIX) --strip

# Removes what make install put there (the same PREFIX and DESTDIR), and the folders of
# Marqel's own that are left empty.
uninstall:
	@cmake --preset default >/dev/null
	scripts/uninstall.sh build "$(DESTDIR)" "$(PREFIX)"

# The Debian package, then lintian's verdict on it at its most demanding (any tag fails).
package: build
	@$(DEPS) package
	cd build && cpack -G DEB
	lintian --pedantic --display-experimental --fail-on error,warning,info,pedantic,experimental \
	  "$$(ls -t build/marqel_*.deb | head -n 1)"
	@ls -t build/marqel_*.deb | head -n 1

# Starts Marqel at every log-in (undo: rm ~/.config/autostart/marqel.desktop).
autostart:
	mkdir -p $${XDG_CONFIG_HOME:-$$HOME/.config}/autostart
	cp desktop/marqel-autostart.desktop $${XDG_CONFIG_HOME:-$$HOME/.config}/autostart/marqel.desktop

# The Linux program's windows, then the Windows program's under Wine (in the cross build's prefix).
screenshots: build
	@$(DEPS) run test windows wine
	scripts/screenshots.sh build/marqel docs/screenshots
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 -j $(JOBS) --target marqel
	scripts/screenshots-windows.sh build-win32/marqel.exe build-win32/wineprefix docs/screenshots

# The same pictures of the GTK peers on a headless sway (docs/screenshots/wayland-*.png).
screenshots-wayland: build
	@$(DEPS) run test
	cmake --build --preset default -j $(JOBS) --target virtual_pointer plain_window
	scripts/screenshots-wayland.sh build docs/screenshots

# The native 32-bit Windows program, cross-compiled with mingw-w64: build-win32/marqel.exe.
windows:
	@$(DEPS) windows
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 -j $(JOBS) --target marqel

# The Windows installer build-win32/marqel-setup.exe (NSIS) and the portable
# build-win32/marqel-<version>-win32.zip.
windows-installer:
	@$(DEPS) windows
	@cmake --preset win32 >/dev/null
	@cmake --build --preset win32 -j $(JOBS) --target marqel_installer marqel_portable_zip
	@ls build-win32/marqel-setup.exe build-win32/marqel-*-win32.zip

clean:
	rm -rf build build-release build-win32 build-sanitize build-fuzz
