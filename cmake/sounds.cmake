# The target `sounds` turns each recipe and score under content/audio into a file of the same path in the build folder.
# A score that lists "% forms: a b" gives one file for each, name_a and name_b. Music is long and ships as Ogg Vorbis,
# which the game decodes as it plays; effects stay WAV, read whole and ready at once.

function(add_sound source name)
  if(name MATCHES "^audio/music/")
    set(output ${CMAKE_BINARY_DIR}/${name}.ogg)
  else()
    set(output ${CMAKE_BINARY_DIR}/${name}.wav)
  endif()
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-sound ${source} ${output} ${ARGN}
                     DEPENDS ${source} ${CMAKE_SOURCE_DIR}/scripts/make-sound
                     COMMENT "Making sound ${name}" VERBATIM)
  set(sound_files ${sound_files} ${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS content/audio/*.sox content/audio/*.abc)
foreach(source IN LISTS sound_sources)
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/content ${source})
  cmake_path(REMOVE_EXTENSION name)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(STRINGS ${source} forms_line REGEX "^% forms:")
  if(forms_line)
    string(REGEX MATCHALL "[a-z]+" forms "${forms_line}")
    list(POP_FRONT forms)
    foreach(form IN LISTS forms)
      add_sound(${source} ${name}_${form} ${form})
    endforeach()
  else()
    add_sound(${source} ${name})
  endif()
endforeach()

add_custom_target(sounds ALL DEPENDS ${sound_files})
