# Fails if a file of src/ includes from a higher layer or a sibling, or uses Qt below platform/.
# Usage: cmake -DSOURCE_DIR=<src> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# From the ground up. Folders joined by | stand side by side.
set(rows
  rules
  engine/reading
  engine/knowledge
  engine/analysis
  engine/shapes
  "engine/rules2to4|engine/groupshapes|engine/laterules|engine/firsthit"
  engine/search
  game
  platform
  ui
)

function(check_file file allowed qt_is_allowed)
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include")
  foreach(line IN LISTS includes)
    if(line MATCHES "\".*/" AND NOT line MATCHES "\"(${allowed})/")
      message(SEND_ERROR "${file} reaches outside its layers: ${line}")
    elseif(line MATCHES "<Q" AND NOT qt_is_allowed)
      message(SEND_ERROR "${file} uses Qt: ${line}")
    endif()
  endforeach()
endfunction()

set(below "")
set(qt_is_allowed FALSE)
foreach(row IN LISTS rows)
  if(row STREQUAL "platform")
    set(qt_is_allowed TRUE)
  endif()
  string(REPLACE "|" ";" folders ${row})
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file IN LISTS files)
      check_file(${file} "${below}${folder}" ${qt_is_allowed})
    endforeach()
  endforeach()
  string(APPEND below "${row}|")
endforeach()
