# Where scripts/build-web.sh builds the web version (sourced, with $root the clone): its build
# folder (or $ZRNOVKA_WEB_BUILD_DIR) and in it the folder of static files that is the web
# version, which the packages ship for the teacher's window.
web_build=${ZRNOVKA_WEB_BUILD_DIR:-$root/build-web}
web_site=$web_build/zrnovka-web
