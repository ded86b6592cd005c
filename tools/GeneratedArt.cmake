# The procedural art and sounds, made at build time into the folder of
# generated resources (searched after resources/); nothing of it is committed.
set(generated_dir "${VORLANE_GENERATED_RESOURCE_DIR}")
set(stamp_dir "${CMAKE_BINARY_DIR}/generated/stamps")
file(MAKE_DIRECTORY "${stamp_dir}")
file(GLOB team_colour_source CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/Pref/PrefGame.json")
set(generated_stamps)
foreach(tool IN ITEMS GenTileAtlas GenIcons GenMeshes GenSounds GenToolIcons GenMenuIcons GenHangarIcons)
  set(stamp "${stamp_dir}/${tool}.stamp")
  set(extra_args)
  set(extra_deps)
  if(tool STREQUAL "GenTileAtlas")
    set(extra_args "${CMAKE_SOURCE_DIR}/resources")
    set(extra_deps ${team_colour_source})
  elseif(tool STREQUAL "GenMeshes" OR tool STREQUAL "GenMenuIcons" OR tool STREQUAL "GenHangarIcons")
    # The rows name the templates and icons they write.
    set(extra_args "${CMAKE_SOURCE_DIR}/resources")
    file(GLOB_RECURSE extra_deps CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/Model/*.json")
  endif()
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:${tool}> "${generated_dir}" ${extra_args}
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${tool} ${extra_deps}
    COMMENT "Generating resources with ${tool}"
    VERBATIM)
  list(APPEND generated_stamps "${stamp}")
endforeach()
add_custom_target(generated_resources ALL DEPENDS ${generated_stamps})
