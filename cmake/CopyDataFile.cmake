# Copies a hand-written source into the data folder (cmake -DSOURCE=... -DTARGET=... -DRECORD=... -P), never over
# a file there that the build did not put there: a scene or Obstacles.xml the editor saved, a change made there
# by hand. Such a file stops the build, named with the remedy, and stays as it is.
#
# RECORD holds the hash of what the build last copied there. A data folder built before records were kept has
# none: its file is then taken as the build's own unless the game lists it as one it wrote (.NoxWrittenFiles).
foreach(argument SOURCE TARGET RECORD)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "CopyDataFile.cmake: ${argument} is not given")
  endif()
endforeach()

get_filename_component(name "${TARGET}" NAME)
get_filename_component(folder "${TARGET}" DIRECTORY)
file(SHA256 "${SOURCE}" source_hash)

if(EXISTS "${TARGET}")
  set(why)
  if(IS_DIRECTORY "${TARGET}")
    set(why "it is a folder")
  else()
    file(SHA256 "${TARGET}" held)
    if(EXISTS "${RECORD}")
      file(READ "${RECORD}" copied)
      string(STRIP "${copied}" copied)
      if(NOT held STREQUAL copied AND NOT held STREQUAL source_hash)
        set(why "it differs from what the build last put there (saved from the editor, or changed there by hand)")
      endif()
    elseif(NOT held STREQUAL source_hash AND EXISTS "${folder}/.NoxWrittenFiles")
      string(TOLOWER "${name}" folded)
      file(STRINGS "${folder}/.NoxWrittenFiles" written)
      foreach(line ${written})
        string(REGEX REPLACE "\t.*" "" line "${line}")
        string(TOLOWER "${line}" line)
        if(line STREQUAL folded)
          set(why "the game saved it there (from the editor), and it differs from the source")
        endif()
      endforeach()
    endif()
  endif()
  if(why)
    get_filename_component(source_folder "${SOURCE}" DIRECTORY)
    # Told as it is written: the error's own text is wrapped and indented, which breaks the paths apart.
    message(NOTICE "The data folder's \"${TARGET}\" is not written over with its source \"${SOURCE}\", which "
      "changed: ${why}. To keep it in the game, copy it over the source (into ${source_folder}/) and build, "
      "then make the source's change again there if it is wanted; to drop it, remove it and build.")
    message(FATAL_ERROR "${name} is left as it is in the data folder")
  endif()
endif()

# By temporary file and rename: a build cut short leaves the old copy or the new one.
set(temp "${folder}/.${name}.copying")
file(COPY_FILE "${SOURCE}" "${temp}")
file(RENAME "${temp}" "${TARGET}")
get_filename_component(record_folder "${RECORD}" DIRECTORY)
file(MAKE_DIRECTORY "${record_folder}")
file(WRITE "${RECORD}.copying" "${source_hash}\n")
file(RENAME "${RECORD}.copying" "${RECORD}")
