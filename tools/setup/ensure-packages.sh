# Sourced by ./test and ./play: installs the Debian packages the build needs
# when some are missing. Usage: ensure_packages pkg...
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local runner=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            runner=(sudo)
        else
            echo "These packages are missing and I cannot install them without root or sudo:" >&2
            echo "    ${missing[*]}" >&2
            echo "Install them (apt-get install ${missing[*]}) and run this command again." >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${runner[@]}" apt-get update -qq || true
    if ! "${runner[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "Could not install: ${missing[*]}" >&2
        exit 1
    fi
}

# What every build needs; unifont's hex source gives the glyphs beyond our own fonts, and lld
# links the optimised program with the clock tick's functions side by side.
MERO_BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libpng-dev zlib1g-dev libsdl2-dev libx11-xcb-dev
                     libxcb1-dev libxcb-xkb-dev libxkbcommon-dev libxkbcommon-x11-dev libx11-data
                     unifont lld)
# What the tests need on top: GoogleTest, the sound library the beep loads (its -dev package,
# whose name holds on every release), a virtual X display with synthetic input and a window
# manager for the end-to-end tests of the real window, and the desktop's own validators and
# man for the installed layout.
MERO_TEST_PACKAGES=(libgtest-dev libgmock-dev libasound2-dev xvfb xauth xdotool x11-utils
                    imagemagick openbox desktop-file-utils appstream-util appstream man-db)
# What the Debian package's check needs (.ci/run): cpack's dependency finder and lintian.
MERO_PACKAGE_CHECK_PACKAGES=(dpkg-dev lintian appstream)
# What the page needs: Debian's emscripten (with the parser its optimiser loads), Python
# for the local file server, and unifont's hex source as every build.
MERO_WEB_PACKAGES=(emscripten node-acorn cmake ninja-build python3 unifont)
# What the browser test needs on top: Debian's Chromium, driven through its DevTools protocol.
MERO_BROWSER_TEST_PACKAGES=(chromium)
