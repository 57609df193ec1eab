# The browser build's tests (label web), run from the desktop's test tree: each file plays
# build/web/ (./web.sh --build-only makes it) in Debian's chromium, held against lhdemo-sim.
# Without that build they are skipped. The two that count frames and busy time run alone. The
# files named *.long.test.js play in real time for minutes (label web_long, which CI leaves out).
# The sanitizers' tree has nothing to add to them: the driver there only draws the same frames.
if(LHDEMO_SANITIZE)
  return()
endif()
set(web_dir ${PROJECT_SOURCE_DIR}/web)
file(GLOB web_tests CONFIGURE_DEPENDS ${web_dir}/test/*.test.js)
foreach(file ${web_tests})
  get_filename_component(name ${file} NAME)
  string(REGEX REPLACE "\\.test\\.js$" "" name ${name})
  if(name MATCHES "\\.long$")
    string(REGEX REPLACE "\\.long$" "" name ${name})
    set(label web_long)
    set(timeout 1800)
    # Started first, so that in a whole run the rest of the suite goes on beside it.
    set(cost 2000)
  else()
    set(label web)
    set(timeout 300)
    set(cost 0)
  endif()
  add_test(NAME web_${name} COMMAND node ${file})
  set_tests_properties(web_${name} PROPERTIES LABELS ${label} SKIP_RETURN_CODE 77 TIMEOUT ${timeout} COST ${cost}
    ENVIRONMENT "LHDEMO_WEB_SITE=${PROJECT_SOURCE_DIR}/build/web;LHDEMO_SIM=$<TARGET_FILE:lhdemo-sim>;LHDEMO_DATA=${LHDEMO_GAME_DIR}/;LHDEMO_PLAYER_AID=$<TARGET_FILE:player-aid>")
endforeach()
set_tests_properties(web_jigsaw web_quiet PROPERTIES RUN_SERIAL TRUE)
