# Runs maketunes into a fresh folder and compares what it wrote with the committed tunes.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${MAKETUNES} ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "maketunes failed: ${result}")
endif()
foreach(name main.mid victory.mid)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${COMMITTED}/${name} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} as written from the notes differs from the committed file; "
                        "run `cmake --build build --target tunes` and commit the result")
  endif()
endforeach()
