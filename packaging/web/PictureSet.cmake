# cmake -DSET=FOLDER -DSITE=FOLDER -P PictureSet.cmake: puts the picture set's obr into the web
# folder in place of the one there, the same files one after another in obr.dat, and obr.txt
# listing them in that order with their sizes, which the pages load (start.js).
file(REMOVE_RECURSE "${SITE}/obr")
file(COPY "${SET}/obr" DESTINATION "${SITE}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/obr/*")
list(SORT files)
set(listed "")
set(paths "")
foreach(name ${files})
  file(SIZE "${SITE}/${name}" size)
  string(APPEND listed "${name} ${size}\n")
  list(APPEND paths "${SITE}/${name}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat ${paths} OUTPUT_FILE "${SITE}/obr.dat" COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${SITE}/obr.txt" "${listed}")
