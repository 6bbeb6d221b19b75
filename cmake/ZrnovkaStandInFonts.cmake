# zrnovka_link_stand_in_fonts(folder): links into the folder the faces fontconfig gives the
# looks' fonts here, and its face for a family it does not know, in the styles the windows
# use. Where there is no fontconfig (Qt's offscreen platform on Windows, the web) the
# programs draw with these, so that their windows match the Linux references
# (StandInLinuxFonts() names them in place of the Windows fonts).
function(zrnovka_link_stand_in_fonts folder)
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  foreach(family "Liberation Sans" "Liberation Serif" "Liberation Mono" "DejaVu Sans")
    foreach(style "weight=regular:slant=roman" "weight=bold:slant=roman" "weight=regular:slant=italic"
                  "weight=bold:slant=italic")
      execute_process(COMMAND fc-match -f "%{file}" "${family}:${style}" OUTPUT_VARIABLE face
                      COMMAND_ERROR_IS_FATAL ANY)
      get_filename_component(face_name "${face}" NAME)
      file(CREATE_LINK "${face}" "${folder}/${face_name}" SYMBOLIC)
    endforeach()
  endforeach()
endfunction()
