#!/bin/bash
# Fills the user's own shell folder from the built resource set and brings it up to date:
#   tools/sync-user-folder.sh RESOURCES [FOLDER]
# FOLDER defaults to $ZOZ_HOME, else ${XDG_DATA_HOME:-$HOME/.local/share}/zozivu; its path is
# printed on the standard output.
#
# A shipped file (font, skin, texture, sound, the icon) is copied in when it is missing, and
# replaced by a newer build's version only while the copy in FOLDER is still the one this script
# put there; one the build no longer ships is removed on the same condition. Nothing the user
# made or changed is ever replaced or removed: saves, undo snapshots, notebooks, a picture of
# their own, and the settings the shell writes (the font choice Fonts/Default.cfg, the skin
# choice Skins/Defaulf.cfg), which are only copied in when missing. FOLDER/.shipped records what
# was installed, one "checksum  path" a line.
set -euo pipefail

src="${1:?usage: $0 RESOURCES [FOLDER]}"
dst="${2:-${ZOZ_HOME:-}}"
if [[ -z "$dst" ]]; then
    data="${XDG_DATA_HOME:-}"
    [[ "$data" == /* ]] || data="${HOME:?HOME is not set}/.local/share" # relative ones are ignored
    dst="$data/zozivu"
fi
[[ -d "$src" ]] || { echo "no resource set at $src (build it first)" >&2; exit 2; }
mkdir -p "$dst"
src="$(cd "$src" && pwd)"
dst="$(cd "$dst" && pwd)"
[[ "$src" != "$dst" ]] || { echo "the user folder cannot be the resource set itself" >&2; exit 2; }

manifest="$dst/.shipped"
declare -A was=() now=()
if [[ -f "$manifest" ]]; then
    while IFS= read -r line; do
        [[ ${#line} -gt 66 ]] && was["${line:66}"]="${line:0:64}"
    done <"$manifest"
fi

checksum() { sha256sum <"$1" | cut -c1-64; }

# Through a temporary name in the same folder, so that an interrupted run never leaves a
# half-written file under a shipped name.
install_file() {
    cp "$src/$1" "$dst/$1.sync-new"
    mv -f "$dst/$1.sync-new" "$dst/$1"
}

while IFS= read -r -d '' d; do
    mkdir -p "$dst/${d#./}"
done < <(cd "$src" && find . -mindepth 1 -type d -print0)

while IFS= read -r -d '' f; do
    rel="${f#./}"
    target="$dst/$rel"
    rm -f "$target.sync-new" # left by an interrupted run
    case "$rel" in
    Fonts/Default.cfg | Skins/Defaulf.cfg) # settings: the shipped one is only a first choice
        [[ -e "$target" ]] || install_file "$rel"
        continue
        ;;
    esac
    new="$(checksum "$src/$rel")"
    if [[ -d "$target" ]]; then
        continue # a folder of the user's under a shipped file's name
    elif [[ ! -e "$target" ]]; then
        install_file "$rel"
    else
        cur="$(checksum "$target")"
        if [[ "$cur" != "$new" ]]; then
            [[ "${was[$rel]:-}" == "$cur" ]] || continue # changed by the user: theirs now
            install_file "$rel"
        fi
    fi
    now["$rel"]="$new"
done < <(cd "$src" && find . -type f -print0)

# Shipped by an earlier build only: removed while untouched.
for rel in "${!was[@]}"; do
    [[ -e "$src/$rel" ]] && continue
    target="$dst/$rel"
    if [[ -f "$target" && "$(checksum "$target")" == "${was[$rel]}" ]]; then rm -f "$target"; fi
done

for rel in "${!now[@]}"; do
    printf '%s  %s\n' "${now[$rel]}" "$rel"
done | sort -k2 >"$manifest.sync-new"
mv -f "$manifest.sync-new" "$manifest"
printf '%s\n' "$dst"
