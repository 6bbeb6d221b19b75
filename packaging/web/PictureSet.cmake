# cmake -DSET=FOLDER -DSITE=FOLDER -P PictureSet.cmake: puts the picture set's obr into the web
# folder in place of the one there, and obr.txt, the list of its files that the pages load
# (start.js).
file(REMOVE_RECURSE "${SITE}/obr")
file(COPY "${SET}/obr" DESTINATION "${SITE}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/obr/*")
list(SORT files)
list(JOIN files "\n" listed)
file(WRITE "${SITE}/obr.txt" "${listed}\n")
