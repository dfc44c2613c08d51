# Writes the pictures and sounds the menus and the HUD name in the code, as rows of BrInterfaceAssets'
# table in OUT: every name in double quotes of the sources and headers of Menu/ and Hud/ that starts as the
# interface's pictures do (Menu_, HUD_, Anim_, Logo_, Gen_, Fx_) or is a ".wav" file, and the same of the
# ANIM_, SPRITE_, SOUND_, MUSIC_ and JINGLE_ constants of BrNames.h from its HUD block to its items block. A
# constant the code completes (its name holds PREFIX or SUFFIX, or its comment starts with "+" or
# "followed by") names no whole picture and is left out. A name of a Hud/ file or of the Hud block is the
# HUD's.
set(picture "\"(Menu|HUD|Anim|Logo|Gen|Fx)_[A-Za-z0-9_+!-]*\"")
set(sound "\"[A-Za-z0-9_+!-]+\\.wav\"")
set(rows "")

function(add_row name area)
  string(REGEX REPLACE "\"" "" bare "${name}")
  if(bare MATCHES "\\.wav$")
    set(kind Sound)
  else()
    set(kind Picture)
  endif()
  set(rows "${rows}{\"${bare}\", BrInterfaceAssets::Kind::${kind}, BrInterfaceAssets::Area::${area}},\n"
      PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files ${ROOT}/src/Menu/*.cpp ${ROOT}/src/Hud/*.cpp ${ROOT}/include/Menu/*.h
     ${ROOT}/include/Hud/*.h)
list(SORT files)
foreach(file ${files})
  file(READ ${file} text)
  string(REGEX MATCHALL "${picture}|${sound}" names "${text}")
  set(area Menus)
  if(file MATCHES "/Hud/")
    set(area Hud)
  endif()
  foreach(name ${names})
    add_row(${name} ${area})
  endforeach()
endforeach()

file(STRINGS ${ROOT}/include/Common/BrNames.h lines)
set(area "")
foreach(line ${lines})
  if(line MATCHES "^// --- HUD")
    set(area Hud)
  elseif(line MATCHES "^// --- Items")
    set(area "")
  elseif(area STREQUAL "Hud" AND line MATCHES "^// --- ")
    set(area Menus)
  endif()
  if(area STREQUAL "" OR NOT line MATCHES
     "^constexpr char const\\* (ANIM|SPRITE|SOUND|MUSIC|JINGLE)_[A-Z0-9_]* = \"[^\"]*\";")
    continue()
  endif()
  if(line MATCHES "^constexpr char const\\* [A-Z0-9_]*(PREFIX|SUFFIX)" OR
     line MATCHES "; *// *(\\+|followed by)")
    continue()
  endif()
  string(REGEX MATCH "\"[^\"]*\"" name "${line}")
  add_row(${name} ${area})
endforeach()
file(WRITE ${OUT} "// Written by InterfaceAssetNames.cmake when the game is built.\n${rows}")
