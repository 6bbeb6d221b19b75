# Started in a folder without obr, a program reports the first picture it cannot open in
# an error box captioned with its title, and after OK goes on to its start page.
source "$(dirname "$0")/lib.sh" "$@"

folder=$(unpack_download)
mkdir "$WORK/no-pictures"
cp "$folder/seedquiz-panels.exe" "$WORK/no-pictures/"
start_program "$WORK/no-pictures" seedquiz-panels.exe
box=$(wait_window seedquiz-panels)
sleep 1
shot "$box" panels-missing-pictures
press Return
wait_window "Start page" >/dev/null
log "the error box, then the start page"
stop_programs
