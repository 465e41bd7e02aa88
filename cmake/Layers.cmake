# The module's layers, lowest first: `kestral_layer_folders` lists, per layer,
# its folders under src/, comma-separated when a layer holds two.
#
# kestral_layer(name layer below...) makes the layer's static library from
# every source of its folders, linking the libraries `below`. A layer without
# sources yet is an interface library that only passes the ones below on.
# Before the library builds, its files are checked for includes of a layer
# above it; beside it, a throwaway DLL of all its objects checks that it calls
# nothing above it.
function(kestral_layer name layer)
  string(REPLACE "," ";" folders "${layer}")
  set(sources)
  set(files)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp
                                              ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND files ${found})
  endforeach()

  # The folders of the layers above this one.
  set(above)
  set(reached FALSE)
  foreach(each IN LISTS kestral_layer_folders)
    if(reached)
      string(REPLACE "," ";" each_folders "${each}")
      list(APPEND above ${each_folders})
    elseif(each STREQUAL layer)
      set(reached TRUE)
    endif()
  endforeach()
  if(NOT reached)
    message(FATAL_ERROR "${name}: \"${layer}\" is not one of kestral_layer_folders")
  endif()

  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(above)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    string(REPLACE ";" "," above_text "${above}")
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DFOLDERS=${layer} -DABOVE=${above_text}
              -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
      DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
      COMMENT "Checking that ${layer} includes no layer above it"
      VERBATIM)
    add_custom_target(${name}_includes DEPENDS ${stamp})
    add_dependencies(${name} ${name}_includes)
  endif()

  # A program only pulls the library members it asks for, and a call up the
  # order links there whenever the callee came in for another reason. A DLL
  # made of every member leaves no symbol undefined: the call fails here.
  set(check_source ${CMAKE_CURRENT_BINARY_DIR}/${name}_links.cpp)
  if(NOT EXISTS ${check_source})
    file(WRITE ${check_source} "// Every member of ${name}, linked with the layers below it only.\n")
  endif()
  add_library(${name}_links SHARED ${check_source})
  target_link_libraries(${name}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  target_link_options(${name}_links PRIVATE -Wl,--exclude-all-symbols)
  set_target_properties(${name}_links PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer-links
    ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer-links
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer-links)
endfunction()
