# Run as a script before a layer's library builds: fails when a file of the
# layer (FOLDERS under ROOT/src, comma-separated) includes a header of a layer
# above it (ABOVE, comma-separated folders). A header-only use would otherwise
# build and link without a complaint. Touches STAMP when all is well.
string(REPLACE "," ";" folders "${FOLDERS}")
string(REPLACE "," "|" above "${ABOVE}")
set(faults)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE files ${ROOT}/src/${folder}/*.cpp ${ROOT}/src/${folder}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${above})/")
    foreach(line IN LISTS includes)
      file(RELATIVE_PATH shown ${ROOT} ${file})
      string(STRIP "${line}" line)
      list(APPEND faults "  ${shown}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "These files of ${FOLDERS} include a layer above theirs; "
                      "move the code to the layer it needs:\n${text}")
endif()
file(TOUCH ${STAMP})
