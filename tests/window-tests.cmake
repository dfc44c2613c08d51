# How the window tests are run: one CTest test per source file, named after the file.
#
# - Screen: the game lays itself out for any window, and llvmpipe's cost grows with the pixels it fills, so a
#   file runs on a small X screen (640 x 360) unless it reads pixels back: at the game's usual 1920 x 1080
#   where it reads them at fixed places (NOX_WINDOW_FULL_SCREEN), at 960 x 540 where it reads a picture in
#   proportions that hold at any size (NOX_WINDOW_HALF_SCREEN).
# - Sanitizers: a file that only compares pictures (NOX_WINDOW_PICTURE_ONLY) drives no game logic the unit,
#   sound and other window tests do not already drive under the sanitizers; it runs in the normal build only,
#   as do the files and the tests of a split file (FILE.TEST) in NOX_WINDOW_NORMAL_BUILD_ONLY, long ones whose
#   paths other tests drive under the sanitizers.
# - Long files: each test of a file in NOX_WINDOW_SPLIT is a CTest test of its own.
# - Cost: rough seconds of a test in the normal build (NOX_WINDOW_COST) and under the sanitizers
#   (NOX_WINDOW_COST_SANITIZED), by file or, for a split file, by FILE.TEST, so that CTest starts the longest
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

# Level 1 alone with a hero who is not Zerido: the rough play's hero is the same until a second player drops
# in, and the two-hero play has him beside Zerido. A seed's replay: the plays drive the same game, and every
# file's tests close and start the game again in one process. The scenery of every scene scrolled there and
# back: the scene tests and the plays load and draw every scene, the props test and the scripts' unit tests
# scroll the view by itself; what it adds is sums of steps and pictures.
set(NOX_WINDOW_NORMAL_BUILD_ONLY
  BrLevelPlayWindowTest.OneHeroWithoutZeridoPlaysTheFirstLevelThrough
  BrLevelPlayWindowTest.TwoRunsOfOneSeedPlayTheSameFight
  BrSceneryJunctionWindowTest
)

# Seconds, measured on a busy machine: only their order matters.
set(NOX_WINDOW_COST
  BrMenuButtonAreaWindowTest 25
  BrHudWindowTest 21
  BrMenuLayoutWindowTest 18
  BrEditorShowsTheLevelWindowTest 18
  BrFRedoreWindowTest 15
  BrLevelScriptWindowTest 14
  BrLevelPlayWindowTest.ARoughPlayerPlaysTheFirstLevelThrough 14
  BrHeroesInViewWindowTest 13
  BrLevelPlayWindowTest.TwoHeroesPlayTheFirstLevelThrough 12
  BrLevelPlayWindowTest.OneHeroWithoutZeridoPlaysTheFirstLevelThrough 11
  BrEditorToolsWindowTest 11
  BrGameProcessWindowTest 37
  BrEnemyRosterWindowTest 9
  BrSetupScreensWindowTest 9
  BrSceneWindowTest 9
  BrPlayerWindowTest 9
  BrLevelsTwoThreeSceneWindowTest 8
  BrHelicoWindowTest 8
  BrLevelPlayWindowTest.OneHeroPlaysTheThirdLevelThrough 7
  BrMenuScreensWindowTest 7
  BrSceneryJunctionWindowTest 7
  BrApplicationWindowTest 7
  BrBatchedDrawingWindowTest 6
  BrHeroesAndPropsWindowTest 5
  BrEditorWindowTest 5
  LevelFurnitureWindowTest 4
  BrDavazeWindowTest 4
  BrLevelFourSixSetPieceWindowTest 4
)
set(NOX_WINDOW_COST_SANITIZED
  BrLevelPlayWindowTest.ARoughPlayerPlaysTheFirstLevelThrough 39
  BrLevelPlayWindowTest.TwoHeroesPlayTheFirstLevelThrough 29
  BrHeroesInViewWindowTest 25
  BrFRedoreWindowTest 25
  BrLevelScriptWindowTest 24
  BrSetupScreensWindowTest 21
  BrEditorShowsTheLevelWindowTest 21
  BrLevelPlayWindowTest.OneHeroPlaysTheThirdLevelThrough 17
  BrHelicoWindowTest 16
  BrPlayerWindowTest 15
  BrMenuScreensWindowTest 15
  BrEnemyRosterWindowTest 13
  BrGameProcessWindowTest 40
  BrHeroesAndPropsWindowTest 12
  BrLevelsTwoThreeSceneWindowTest 12
  BrEditorToolsWindowTest 12
  BrSceneWindowTest 10
  BrDavazeWindowTest 9
  BrApplicationWindowTest 9
  BrLevelFourSixSetPieceWindowTest 8
  BrEditorWindowTest 8
  BrMenuWindowTest 7
  BrLaterLevelScenesWindowTest 6
  BrOptionsScreensWindowTest 6
  BrCharacterStateComboWindowTest 5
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

function(nox_add_window_test exe name filter screen)
  if(NOX_SANITIZE)
    set(costs ${NOX_WINDOW_COST_SANITIZED})
  else()
    set(costs ${NOX_WINDOW_COST})
  endif()
  list(FIND costs ${name} at)
  set(cost 1)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET costs ${at} cost)
  endif()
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
    if(NOX_SANITIZE AND (name IN_LIST NOX_WINDOW_PICTURE_ONLY OR name IN_LIST NOX_WINDOW_NORMAL_BUILD_ONLY))
      continue()
    endif()
    if(name IN_LIST NOX_WINDOW_FULL_SCREEN)
      set(screen ${NOX_WINDOW_FULL_SCREEN_SIZE})
    elseif(name IN_LIST NOX_WINDOW_HALF_SCREEN)
      set(screen ${NOX_WINDOW_HALF_SCREEN_SIZE})
    else()
      set(screen ${NOX_WINDOW_SMALL_SCREEN})
    endif()
    if(name IN_LIST NOX_WINDOW_SPLIT)
      foreach(test ${tests})
        string(REGEX REPLACE "^.*\\." "" short ${test})
        if(NOX_SANITIZE AND "${name}.${short}" IN_LIST NOX_WINDOW_NORMAL_BUILD_ONLY)
          continue()
        endif()
        nox_add_window_test(${exe} ${name}.${short} "${test}:*/${test}/*" ${screen})
      endforeach()
    else()
      string(REPLACE ";" ":" filter "${filters}")
      nox_add_window_test(${exe} ${name} "${filter}" ${screen})
    endif()
  endforeach()
  # A test no file entry claims would never run: this fails when one exists.
  string(REPLACE ";" ":" negative "${claimed}")
  add_test(NAME window_tests_all_claimed
    COMMAND sh -c "! \"$0\" --gtest_list_tests \"--gtest_filter=-$1\" | grep '^  '"
            $<TARGET_FILE:${exe}> "${negative}")
  set_tests_properties(window_tests_all_claimed PROPERTIES LABELS unit TIMEOUT 300 ENVIRONMENT "${NOX_LSAN}")
endfunction()
