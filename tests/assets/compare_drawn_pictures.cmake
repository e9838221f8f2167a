# Runs draw_assets into a fresh folder and compares every picture it writes,
# byte for byte, with the committed one.
file(REMOVE_RECURSE "${DRAWN}")
execute_process(COMMAND "${DRAW_ASSETS}" "${DRAWN}" RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "draw_assets failed: ${drawn}")
endif()

set(differing "")
foreach(picture field_map.bmp robot_marker.bmp wayloom.ico wayloom.png)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
    "${DRAWN}/${picture}" "${COMMITTED}/${picture}" RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND differing "${picture}")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "committed pictures differ from what draw_assets draws: ${differing}\n"
    "run draw_assets on the assets folder and commit the result")
endif()
