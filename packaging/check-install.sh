#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what a user gets from an installation, as run by CTest:
#   check-install.sh tree BUILD_DIR  builds the game's target alone, as scripts/play does,
#                                    installs into a temporary prefix, checks and validates the
#                                    files, starts the installed program and stops it, and
#                                    builds the MIME database to find a saved game's type
#   check-install.sh package BUILD_DIR  builds the Debian package into BUILD_DIR/package-check
#   check-install.sh deb BUILD_DIR   checks that package's control fields and the files it
#                                    unpacks to
#   check-install.sh lintian BUILD_DIR  fails on any error or warning of lintian, Debian's own
#                                    package checker, on that package
# CMAKE and CPACK name the tools to use (default: from PATH).
set -euo pipefail

mode=${1:?mode: tree or deb}
build=$(cd "${2:?build folder}" && pwd)
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}

app_id=org.example.tovra2000
# The developers' name in each language, as the author box gives it.
developers="Tovra2000 developers"
developers_ru="Разработчики Товра2000"
mime_type=application/x-tovra2000-game
mime_icon=application-x-tovra2000-game
sizes=(16 32 48 64 128 256)
source=$(cd "$(dirname "$0")/.." && pwd)

tmp=$(mktemp -d)
pid=
cleanup() {
    [ -z "$pid" ] || kill -KILL "$pid" 2> /dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Every file the installation consists of, relative to the prefix, sorted.
expected_files() {
    {
        echo games/tovra2000
        echo "share/applications/$app_id.desktop"
        echo "share/metainfo/$app_id.metainfo.xml"
        echo "share/mime/packages/$app_id.xml"
        echo share/doc/tovra2000/copyright
        echo share/doc/tovra2000/changelog.gz
        echo share/man/man6/tovra2000.6.gz
        echo share/man/ru/man6/tovra2000.6.gz
        for size in "${sizes[@]}"; do
            echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
            echo "share/icons/hicolor/${size}x${size}/mimetypes/$mime_icon.png"
        done
        echo "share/icons/hicolor/scalable/apps/$app_id.svg"
        echo "share/icons/hicolor/scalable/mimetypes/$mime_icon.svg"
    } | LC_ALL=C sort
}

check_file_set() {
    local prefix=$1 actual
    actual=$(cd "$prefix" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort)
    [ "$actual" = "$(expected_files)" ] ||
        fail "files under $prefix differ from the expected set:
$(diff <(expected_files) <(echo "$actual") || true)"
}

# A PNG file: its signature, then the header chunk holding width and height (big-endian).
check_png() {
    local file=$1 size=$2 bytes
    read -r -a bytes < <(od -An -tu1 -N24 -w24 -v "$file")
    [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || fail "$file is not a PNG file"
    [ "${bytes[*]:12:4}" = "73 72 68 82" ] || fail "$file has no PNG header chunk"
    local width=$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))
    local height=$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))
    [ "$width x $height" = "$size x $size" ] || fail "$file is $width x $height, not $size x $size"
}

# An SVG icon drawn on the grid of the largest PNG: an XML file whose root is an svg element
# with that view box.
check_svg() {
    local file=$1
    [ "$(head -c 5 "$file")" = "<?xml" ] || fail "$file is not an XML file"
    tr '\n' ' ' < "$file" | grep -q '<svg[^>]* viewBox="0 0 256 256"' ||
        fail "$file is no SVG of 256 x 256 units"
    grep -q '</svg>' "$file" || fail "$file is cut short"
}

# The value of a key of the desktop entry's main group; the key may carry a locale, as Name[ru].
desktop_value() {
    awk -v key="$2=" 'index($0, key) == 1 { print substr($0, length(key) + 1); exit }' "$1"
}

# The desktop entry speaks English where the desktop speaks neither English nor Russian, as the
# AppStream and MIME files do: the plain keys in English, Russian under [ru].
check_desktop_languages() {
    local desktop=$1 key plain russian
    [ "$(desktop_value "$desktop" Name)" = Tovra2000 ] || fail "the entry's plain name is not English"
    [ "$(desktop_value "$desktop" 'Name[ru]')" = "Товра2000" ] || fail "the entry's Russian name is wrong"
    [ "$(desktop_value "$desktop" GenericName)" = "Board Game" ] ||
        fail "the entry's plain generic name is not English"
    for key in Name GenericName Comment Keywords; do
        plain=$(desktop_value "$desktop" "$key")
        russian=$(desktop_value "$desktop" "$key[ru]")
        [ -n "$plain" ] && LC_ALL=C grep -q '^[ -~]*$' <<< "$plain" ||
            fail "the entry's plain $key is not English: $plain"
        [ -n "$russian" ] && LC_ALL=C grep -q '[^ -~]' <<< "$russian" ||
            fail "the entry has no Russian $key[ru]"
    done
    ! grep -q '^[A-Za-z]*\[en\]=' "$desktop" || fail "the entry still has keys for [en]"
}

# The installed tree of the prefix as the installation knows it (/usr for the package), whose
# files lie below root (empty when installed in place): the file set, the icon sizes, the files'
# agreement with each other, the validators of the desktop, the manual pages and the changelog.
check_tree() {
    local root=$1 prefix=$2
    local files=$root$prefix
    check_file_set "$files"
    [ -x "$files/games/tovra2000" ] || fail "the program is not executable"

    local desktop=$files/share/applications/$app_id.desktop
    local metainfo=$files/share/metainfo/$app_id.metainfo.xml
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

    check_desktop_languages "$desktop"
    [ "$(desktop_value "$desktop" Categories)" = "Game;BoardGame;" ] ||
        fail "the entry's categories are wrong"
    [ "$(desktop_value "$desktop" Exec)" = "$prefix/games/tovra2000 %f" ] ||
        fail "the entry starts $(desktop_value "$desktop" Exec), not the installed program with a file"
    [ "$(desktop_value "$desktop" MimeType)" = "$mime_type;" ] ||
        fail "the entry opens $(desktop_value "$desktop" MimeType), not saved games"
    [ "$(desktop_value "$desktop" Icon)" = "$app_id" ] || fail "the entry names another icon"
    grep -qF "<id>$app_id</id>" "$metainfo" || fail "the metainfo has another id"
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo launches another desktop entry"
    grep -qF "<screenshot type=\"default\">" "$metainfo" || fail "the metainfo has no screenshot"
    # English for software centres in any language, Russian where the desktop speaks it.
    grep -qF "<name>Tovra2000</name>" "$metainfo" && grep -qF "<name xml:lang=\"ru\">Товра2000</name>" "$metainfo" ||
        fail "the metainfo lacks its English or its Russian name"
    grep -qF "<mediatype>$mime_type</mediatype>" "$metainfo" ||
        fail "the metainfo does not provide the saved games' type"
    grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" ||
        fail "the metainfo names another licence"
    # The descriptions match: a Russian paragraph for each English one, and both say which
    # languages the game speaks.
    [ "$(grep -c '<p>' "$metainfo")" = "$(grep -c '<p xml:lang="ru">' "$metainfo")" ] ||
        fail "the metainfo's English and Russian descriptions have different paragraphs"
    tr -s ' \n' ' ' < "$metainfo" | grep -qF "speaks Russian or English" ||
        fail "the metainfo's English description does not name both languages"
    tr -s ' \n' ' ' < "$metainfo" | grep -qF "говорит по-русски или по-английски" ||
        fail "the metainfo's Russian description does not name both languages"
    # The developers have one name in each language: the author box's, the manual pages' and
    # the package's.
    [ "$(sed -n 's|.*<developer_name>\(.*\)</developer_name>.*|\1|p' "$metainfo")" = "$developers" ] &&
        [ "$(sed -n 's|.*<developer_name xml:lang="ru">\(.*\)</developer_name>.*|\1|p' "$metainfo")" = "$developers_ru" ] ||
        fail "the metainfo names the developers otherwise than \"$developers\" and \"$developers_ru\""
    local line
    while IFS= read -r line; do
        [[ "$line" == *"$developers"* ]] || fail "the copyright file names the developers otherwise: $line"
    done < <(grep -E '^(Copyright|Upstream-Contact):' "$files/share/doc/tovra2000/copyright")

    # Both manual pages render without a warning of groff or man and tell every key a player
    # has, on the board, in the menu and in the windows, the command line, the files and the
    # developers. The English page names the Russian program's mnemonic too, and the other way
    # round.
    local page text entry lang
    for lang in en ru; do
        if [ $lang = en ]; then
            page=$files/share/man/man6/tovra2000.6.gz
            set -- "Arrow keys" Space "Tovra2000 developers."
        else
            page=$files/share/man/ru/man6/tovra2000.6.gz
            set -- Стрелки Пробел "$developers_ru." "Сохранить игру"
        fi
        text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2> "$tmp/man.log") ||
            fail "man cannot show $page: $(cat "$tmp/man.log")"
        [ ! -s "$tmp/man.log" ] || fail "$page has warnings: $(cat "$tmp/man.log")"
        for entry in "$@" Ctrl+O Ctrl+S F2 F10 Del H F9 F1 Ctrl+F1 Ctrl+Q Ctrl+I Alt+И Alt+G \
            Alt+? Enter Escape Tab best.ok .tvr .local/share/Tovra2000 "tovra2000 партия.tvr" \
            --help --help-all --version; do
            grep -qF -- "$entry" <<< "$text" || fail "$page does not mention $entry"
        done
    done

    # One version: the changelog's newest entry, the AppStream release and the manual pages
    # name the version being installed (the program's --version and author box have tests of
    # their own).
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
    grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
    for page in "$files/share/man/man6/tovra2000.6.gz" "$files/share/man/ru/man6/tovra2000.6.gz"; do
        gzip -dc "$page" | grep -q "^\.TH TOVRA2000 6 \"[-0-9]*\" \"Tovra2000 $version\"" ||
            fail "$page does not name version $version"
    done
    gzip -dc "$files/share/doc/tovra2000/changelog.gz" > "$tmp/changelog" ||
        fail "the changelog is not gzip"
    [ "$(sed -n '1s/^tovra2000 (\([^)]*\)) unstable; urgency=medium$/\1/p' "$tmp/changelog")" = "$version" ] ||
        fail "the changelog's newest entry is not $version"
    grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
        "$files/share/doc/tovra2000/copyright" || fail "the copyright file is not machine-readable"

    local size
    for size in "${sizes[@]}"; do
        check_png "$files/share/icons/hicolor/${size}x${size}/apps/$app_id.png" "$size"
        check_png "$files/share/icons/hicolor/${size}x${size}/mimetypes/$mime_icon.png" "$size"
    done
    check_svg "$files/share/icons/hicolor/scalable/apps/$app_id.svg"
    check_svg "$files/share/icons/hicolor/scalable/mimetypes/$mime_icon.svg"
}

# What the build made for the installation but the program, gone: the icons, the changelog and
# the compressed manual pages. A build of the game's target alone must make them again.
remove_made_for_install() {
    rm -rf "$build/packaging/icons" "$build/packaging/doc"
    rm -f "$build"/packaging/man/*/tovra2000.6.gz
}

# A saved game's type as the desktop asks for it, seeing no MIME database but the one in
# data_dir. Without a desktop session xdg-mime asks mimetype (libfile-mimeinfo-perl), which
# reads the databases of XDG_DATA_HOME and XDG_DATA_DIRS; file(1) would know none of them.
saved_game_type() {
    local data_dir=$1 game=$tmp/игры/партия.tvr
    mkdir -p "$tmp/игры" "$tmp/empty"
    cp "$source/tests/fuzz-corpus/saved-game/triangle-human-normal-06.tvr" "$game"
    env -i PATH="$PATH" LC_ALL=C.UTF-8 HOME="$tmp/empty" XDG_DATA_HOME="$tmp/empty" XDG_DATA_DIRS="$data_dir" \
        xdg-mime query filetype "$game"
}

# Builds the MIME database from the installed definition, as Debian's trigger does for the
# package, and finds a saved game's type in it. This writes the database's files into the
# tree, so it comes after the checks of the file set.
check_mime_type() {
    local files=$1 found
    command -v mimetype > /dev/null || fail "mimetype is not installed (scripts/deps.sh --tests)"
    # No database yet: no type, and xdg-mime says so.
    found=$(saved_game_type "$files/share" 2> /dev/null) || found=
    [ "$found" != "$mime_type" ] || fail "a saved game has its type before the database is built"
    XDG_DATA_HOME="$tmp/empty" XDG_DATA_DIRS="$files/share" \
        update-mime-database "$files/share/mime" > "$tmp/mime.log" 2>&1 ||
        fail "update-mime-database rejects the definition: $(cat "$tmp/mime.log")"
    [ ! -s "$tmp/mime.log" ] || fail "update-mime-database warns: $(cat "$tmp/mime.log")"
    found=$(saved_game_type "$files/share")
    [ "$found" = "$mime_type" ] || fail "xdg-mime finds a saved game to be ${found:-nothing}, not $mime_type"
    grep -qxF "50:$mime_type:*.tvr" "$files/share/mime/globs2" ||
        fail "the database holds no glob *.tvr for $mime_type"
    grep -qF "<comment xml:lang=\"ru\">Сохранённая игра Товра2000</comment>" \
        "$files/share/mime/$mime_type.xml" || fail "the type has no Russian comment"
    grep -qF "<comment>Tovra2000 saved game</comment>" "$files/share/mime/$mime_type.xml" ||
        fail "the type has no English comment"
}

# Starts the installed program without a display, expects it up after two seconds, then ends
# it with SIGTERM and expects it gone at once: killed by that signal or quitting normally,
# not crashing on the way out.
check_program_runs() {
    local prefix=$1 log=$tmp/program.log status=0
    mkdir -p "$tmp/home" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    (cd "$tmp/home" && exec env QT_QPA_PLATFORM=offscreen HOME="$tmp/home" \
        XDG_DATA_HOME="$tmp/home/data" XDG_CONFIG_HOME="$tmp/home/config" \
        XDG_RUNTIME_DIR="$tmp/runtime" "$prefix/games/tovra2000") > "$log" 2>&1 &
    pid=$!
    sleep 2
    if ! kill -0 "$pid" 2> /dev/null; then
        wait "$pid" || status=$?
        pid=
        fail "the installed program ended by itself with status $status:
$(cat "$log")"
    fi
    kill -TERM "$pid"
    local tries=0
    while kill -0 "$pid" 2> /dev/null && [ $tries -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -0 "$pid" 2> /dev/null && fail "the program ignores SIGTERM"
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq $((128 + 15)) ] || [ "$status" -eq 0 ] || fail "the program ended with status $status:
$(cat "$log")"
    # Starting the program writes nothing into the installation.
    check_file_set "$prefix"
}

# "name (>= 6.4)" or "name" as one entry of a Depends field.
has_dependency() {
    local depends=$1 entry=$2
    tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ *$//' | grep -qxF "$entry"
}

check_deb() {
    local deb=$1
    field() { dpkg-deb -f "$deb" "$1"; }
    [ "$(field Package)" = tovra2000 ] || fail "the package is called $(field Package)"
    [ "$(field Section)" = games ] || fail "the package's section is $(field Section)"
    [ "$(field Version)" = "$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")" ] ||
        fail "the package's version $(field Version) is not the project's"
    [[ "$(field Maintainer)" =~ ^"$developers <"[^@\>]+"@example.org>"$ ]] ||
        fail "the maintainer is $(field Maintainer)"
    # Written in English, as Debian's are, and naming the game's two languages.
    local description
    description=$(field Description)
    for entry in Russian English; do
        grep -qF "$entry" <<< "${description%%$'\n'*}" ||
            fail "the package's summary does not name $entry: ${description%%$'\n'*}"
        grep -qF "$entry" <<< "${description#*$'\n'}" ||
            fail "the package's description does not name $entry"
    done
    # Each package once. The libraries the program links at a version, which the Qt the build
    # used satisfies; the packages it loads at run time besides.
    local depends entry name version built
    depends=$(field Depends)
    local names
    names=$(tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ .*//' | LC_ALL=C sort)
    [ -z "$(uniq -d <<< "$names")" ] ||
        fail "Depends names $(uniq -d <<< "$names" | tr '\n' ' ')more than once: $depends"
    for name in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
        entry=$(tr ',' '\n' <<< "$depends" | sed 's/^ *//; s/ *$//' | grep -F "$name (" || true)
        [ -n "$entry" ] || fail "Depends lacks $name at a version: $depends"
        [[ "$entry" =~ ^"$name (>= "([^\)]+)")"$ ]] || fail "Depends wants $entry, not a least version"
        version=${BASH_REMATCH[1]}
        built=$(dpkg-query -W -f '${Version}' "$name:$(dpkg --print-architecture)" 2> /dev/null ||
            dpkg-query -W -f '${Version}' "$name")
        dpkg --compare-versions "$built" ge "$version" ||
            fail "Depends wants $entry, newer than the $name $built of the build"
    done
    for entry in qt6-qpa-plugins fonts-dejavu-core qt6-translations-l10n; do
        has_dependency "$depends" "$entry" || fail "Depends lacks \"$entry\": $depends"
    done
    # Every dependency must be installable: apt resolves them as it would for a user, here
    # without installing anything (the build machine has them all installed already).
    apt-get -s install "$deb" > "$tmp/apt.log" 2>&1 ||
        fail "apt-get would not install the package: $(cat "$tmp/apt.log")"

    dpkg-deb -x "$deb" "$tmp/root"
    [ "$(ls -A "$tmp/root")" = usr ] || fail "the package installs outside /usr: $(ls -A "$tmp/root")"
    check_tree "$tmp/root" /usr
    check_mime_type "$tmp/root/usr"
}

# The package is made once for the checks that read it.
package_dir=$build/package-check
made_deb() {
    debs=("$package_dir"/*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fail "no single .deb in $package_dir (check-install.sh package makes it)"
    fi
}

case $mode in
tree)
    # As after scripts/play, which builds the game's target and nothing else.
    remove_made_for_install
    "$cmake" --build "$build" --target tovra2000 > "$tmp/build.log" 2>&1 ||
        fail "building the game's target failed: $(tail -n 30 "$tmp/build.log")"
    "$cmake" --install "$build" --prefix "$tmp/prefix" > "$tmp/install.log" 2>&1 ||
        fail "cmake --install failed: $(cat "$tmp/install.log")"
    check_tree "" "$tmp/prefix"
    check_program_runs "$tmp/prefix"
    check_mime_type "$tmp/prefix"
    ;;
package)
    rm -rf "$package_dir"
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$package_dir" > "$tmp/cpack.log" 2>&1 ||
        fail "cpack failed: $(cat "$tmp/cpack.log")"
    made_deb
    ;;
deb)
    made_deb
    check_deb "${debs[0]}"
    ;;
lintian)
    command -v lintian > /dev/null || fail "lintian is not installed (scripts/deps.sh --tests)"
    made_deb
    # Info and pedantic tags are advice; errors and warnings fail. Lintian's own complaint about
    # running as root goes to stderr and is no finding. Its scratch files go into our own folder,
    # since it leaves one behind.
    TMPDIR=$tmp lintian --fail-on error,warning --no-tag-display-limit "${debs[0]}" \
        > "$tmp/lintian.log" ||
        fail "lintian finds errors or warnings:
$(cat "$tmp/lintian.log")"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "OK: $mode"
