# How the window tests are run: one CTest test per source file, named after the file.
#
# - Screen: the game lays itself out for any window, and llvmpipe's cost grows with the pixels it fills, so a
#   file runs on a small X screen (640 x 360) unless it reads pixels back: at the game's usual 1920 x 1080
#   where it reads them at fixed places (NOX_WINDOW_FULL_SCREEN), at 960 x 540 where it reads a picture in
#   proportions that hold at any size (NOX_WINDOW_HALF_SCREEN).
# - Sanitizers: a file that only compares pictures (NOX_WINDOW_PICTURE_ONLY) drives no game logic the unit,
#   sound and other window tests do not already drive under the sanitizers; it runs in the normal build only.
# - Long files: each test of a file in NOX_WINDOW_SPLIT is a CTest test of its own.
# - Cost: rough seconds on one core of the normal build (NOX_WINDOW_COST), so that CTest starts the longest
#   first; anything unlisted counts as short.

set(NOX_WINDOW_SMALL_SCREEN 640x360x24)
set(NOX_WINDOW_HALF_SCREEN_SIZE 960x540x24)
set(NOX_WINDOW_FULL_SCREEN_SIZE 1920x1080x24)

set(NOX_WINDOW_FULL_SCREEN
  BrApplicationWindowTest
  BrCharacterStateComboWindowTest
  BrEditorShowsTheLevelWindowTest
  BrEditorToolsWindowTest
  BrLevelsTwoThreeSceneWindowTest
  BrMenuButtonAreaWindowTest
  BrSceneWindowTest
  LevelFurnitureWindowTest
  NoxApplicationWindowTest
  NoxDisplayModesWindowTest
  NoxSDLRenderWindowWindowTest
  NoxWidgetWindowTest
)

set(NOX_WINDOW_HALF_SCREEN
  BrBatchedDrawingWindowTest
  BrHudWindowTest
  BrLevelScriptWindowTest
  NoxOpenGLRendererWindowTest
  NoxShaderContextWindowTest
  NoxSpriteWindowTest
)

set(NOX_WINDOW_PICTURE_ONLY
  BrBatchedDrawingWindowTest
  BrHudWindowTest
  BrMenuButtonAreaWindowTest
  BrMenuLayoutWindowTest
  LevelFurnitureWindowTest
  NoxSpriteWindowTest
)

set(NOX_WINDOW_SPLIT
  BrLevelPlayWindowTest
)

# Seconds, measured on a busy machine: only their order matters.
set(NOX_WINDOW_COST
  BrHudWindowTest 600
  BrLevelScriptWindowTest 550
  BrLevelsTwoThreeSceneWindowTest 420
  BrSceneWindowTest 270
  BrGameProcessWindowTest 260
  BrLevelPlayWindowTest 200
  BrMenuButtonAreaWindowTest 190
  BrFRedoreWindowTest 180
  BrHeroesInViewWindowTest 150
  BrSetupScreensWindowTest 135
  BrMenuScreensWindowTest 130
  BrMenuLayoutWindowTest 120
  BrHelicoWindowTest 110
  LevelFurnitureWindowTest 105
  BrCharacterStateComboWindowTest 100
  BrMenuWindowTest 100
  BrPlayerWindowTest 90
  BrDavazeWindowTest 85
)

# The suites a test file defines, and the names of its tests.
function(nox_window_file_tests file out_suites out_tests)
  file(STRINGS ${file} lines REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
  set(suites)
  set(tests)
  foreach(line ${lines})
    if(line MATCHES "^[A-Z_]+\\( *([A-Za-z0-9_]+) *, *([A-Za-z0-9_]+)")
      list(APPEND suites ${CMAKE_MATCH_1})
      list(APPEND tests "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  set(${out_suites} ${suites} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
endfunction()

function(nox_add_window_test exe name filter screen cost)
  add_test(NAME ${name} COMMAND ${XVFB_RUN} $<TARGET_FILE:${exe}> --gtest_brief=1 "--gtest_filter=${filter}")
  set_tests_properties(${name} PROPERTIES LABELS window TIMEOUT 2400 COST ${cost}
    ENVIRONMENT "${NOX_TEST_ENV};${NOX_LSAN};NOX_XVFB_SCREEN=${screen}")
endfunction()

function(nox_window_tests exe files)
  set(claimed)
  foreach(file ${files})
    get_filename_component(name ${file} NAME_WE)
    nox_window_file_tests(${file} suites tests)
    if(NOT suites)
      message(FATAL_ERROR "${file}: no test found")
    endif()
    set(filters)
    foreach(suite ${suites})
      list(APPEND filters "${suite}.*" "*/${suite}.*")
    endforeach()
    list(APPEND claimed ${filters})
    if(NOX_SANITIZE AND name IN_LIST NOX_WINDOW_PICTURE_ONLY)
      continue()
    endif()
    if(name IN_LIST NOX_WINDOW_FULL_SCREEN)
      set(screen ${NOX_WINDOW_FULL_SCREEN_SIZE})
    elseif(name IN_LIST NOX_WINDOW_HALF_SCREEN)
      set(screen ${NOX_WINDOW_HALF_SCREEN_SIZE})
    else()
      set(screen ${NOX_WINDOW_SMALL_SCREEN})
    endif()
    list(FIND NOX_WINDOW_COST ${name} at)
    set(cost 1)
    if(at GREATER -1)
      math(EXPR at "${at} + 1")
      list(GET NOX_WINDOW_COST ${at} cost)
    endif()
    if(name IN_LIST NOX_WINDOW_SPLIT)
      foreach(test ${tests})
        string(REGEX REPLACE "^.*\\." "" short ${test})
        nox_add_window_test(${exe} ${name}.${short} "${test}:*/${test}/*" ${screen} ${cost})
      endforeach()
    else()
      string(REPLACE ";" ":" filter "${filters}")
      nox_add_window_test(${exe} ${name} "${filter}" ${screen} ${cost})
    endif()
  endforeach()
  # A test no file entry claims would never run: this fails when one exists.
  string(REPLACE ";" ":" negative "${claimed}")
  add_test(NAME window_tests_all_claimed
    COMMAND sh -c "! \"$0\" --gtest_list_tests \"--gtest_filter=-$1\" | grep '^  '"
            $<TARGET_FILE:${exe}> "${negative}")
  set_tests_properties(window_tests_all_claimed PROPERTIES LABELS unit TIMEOUT 300 ENVIRONMENT "${NOX_LSAN}")
endfunction()
