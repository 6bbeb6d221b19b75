# zrnovka_link_stand_in_fonts(folder [FACE...]): links into the folder the faces fontconfig
# gives the looks' fonts here, and its face for a family it does not know. Where there is no
# fontconfig (Qt's offscreen platform on Windows, the web) the programs draw with these, so
# that their windows match the Linux references (StandInLinuxFonts() names them in place of
# the Windows fonts). FACE: "family:fontconfig style"; by default each family in the four
# styles a window may ask for.
function(zrnovka_link_stand_in_fonts folder)
  set(faces ${ARGN})
  if(NOT faces)
    foreach(family "Liberation Sans" "Liberation Serif" "Liberation Mono" "DejaVu Sans")
      foreach(style "weight=regular:slant=roman" "weight=bold:slant=roman" "weight=regular:slant=italic"
                    "weight=bold:slant=italic")
        list(APPEND faces "${family}:${style}")
      endforeach()
    endforeach()
  endif()
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  foreach(wanted ${faces})
    execute_process(COMMAND fc-match -f "%{file}" "${wanted}" OUTPUT_VARIABLE face COMMAND_ERROR_IS_FATAL ANY)
    get_filename_component(face_name "${face}" NAME)
    file(CREATE_LINK "${face}" "${folder}/${face_name}" SYMBOLIC)
  endforeach()
endfunction()
