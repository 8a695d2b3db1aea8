# Sourced: prepares the Wine prefix of a cross build and exports WINEPREFIX and WINEDEBUG.
# Usage: source scripts/wine-prefix.sh BUILD_FOLDER
# The prefix is $WINEPREFIX when set, else BUILD_FOLDER/wine. Debian's Wine does not pick up the
# fonts of fonts-wine by itself: they are copied into the prefix's Fonts folder.
export WINEPREFIX=${WINEPREFIX:-$(realpath -m "$1/wine")}
export WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >"$WINEPREFIX.boot.log" 2>&1
  wineserver -w
fi
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -u /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
