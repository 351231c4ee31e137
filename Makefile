# Orvalen's front door. `make run` builds and starts the program, `make test`
# builds it and runs every test; both install what is missing first.

# Every Debian 12 package the project uses, in one place.
BUILD_PACKAGES   := cmake make g++ qt6-base-dev libgl-dev fonts-liberation
TEST_PACKAGES    := $(BUILD_PACKAGES) xvfb xdotool x11-utils python3 python3-pil imagemagick strace
PICTURE_PACKAGES := python3 python3-pil gmt gmt-dcw gmt-gshhg-low ghostscript imagemagick xvfb

BUILD   := build
SANITIZE_BUILD := build-sanitize
JOBS    := $(shell nproc)

.PHONY: run build test test-sanitize bench pictures screenshot clean

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	    echo "Orvalen needs a graphical display, and none is set (DISPLAY is empty)."; exit 1; fi
	./$(BUILD)/orvalen

build:
	@tools/setup/packages.sh $(BUILD_PACKAGES)
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

test: build
	@tools/setup/packages.sh $(TEST_PACKAGES)
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory test-sanitize

# The unit and end-to-end suites once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, leak checking on.
test-sanitize:
	@tools/setup/packages.sh $(TEST_PACKAGES)
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DORVALEN_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j$(JOBS) -LE long

bench: build
	@tools/setup/packages.sh $(TEST_PACKAGES)
	bench/run.sh $(BUILD)

# Authoring steps: the pictures and the README's screenshot are committed,
# so building the program needs neither.
pictures:
	@tools/setup/packages.sh $(PICTURE_PACKAGES)
	tools/maps/make-pictures.sh
	tools/cards/make-pictures.sh
	cd tools/maps/pre_aft && /usr/bin/python3 -m unittest -q test_borders

screenshot: build
	@tools/setup/packages.sh $(PICTURE_PACKAGES)
	tools/screenshot.sh $(BUILD)/orvalen docs/main-window.png

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
