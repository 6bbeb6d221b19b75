# Sourced, not run, by the scripts that run the Windows build under Wine: a private Wine
# prefix in the build folder and a private Xvfb display, one Wine server for the whole run,
# all ended when the script exits. Expects $build (the Windows build folder).

export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and asking for them waits on a dialog.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The looks name Windows fonts; Linux's metric twins stand in for them, as on Linux, so
# pictures of the windows are comparable.
if [ ! -f "$WINEPREFIX/zrnovka-ready" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  for font in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" "Courier New=Liberation Mono"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /d "${font#*=}" /f >/dev/null 2>&1
  done
  wineserver -w
  touch "$WINEPREFIX/zrnovka-ready"
fi

display_number=$(for n in $(seq 70 130); do [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; break; }; done)
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$display_number
stop_wine_session() {
  wineserver -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap stop_wine_session EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
wineserver -p
# Wine's own helper processes start with the first program and outlive it; started here,
# they do not hold open the output pipe of the first program a script reads.
wine cmd /c exit >/dev/null 2>&1
