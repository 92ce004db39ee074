# The content cook as part of every build: data/ becomes build/<preset>/data/, beside the binaries.
# The cook itself skips what has not changed; this only decides when to run it. The folders are
# inputs too, so that removing a file also cooks again.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(VIRIR_ART_SCALE 1 CACHE STRING "Pixels per SVG unit in the cooked pictures")

set(VIRIR_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
file(GLOB_RECURSE VIRIR_DATA_INPUTS CONFIGURE_DEPENDS LIST_DIRECTORIES true ${VIRIR_DATA_DIR}/*)
file(GLOB VIRIR_COOK_CODE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/cook/*.py)
# The generators that data/ names (its *.gen.yaml files) are inputs of the cook as well.
file(GLOB_RECURSE VIRIR_GENERATOR_CODE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/models/*.py
     ${CMAKE_SOURCE_DIR}/tools/sound/*.py)
set(VIRIR_COOK_STAMP ${CMAKE_BINARY_DIR}/cook/cooked.stamp)

add_custom_command(
  OUTPUT ${VIRIR_COOK_STAMP}
  COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_SOURCE_DIR}/tools/cook
          --data ${VIRIR_DATA_DIR}
          --out ${CMAKE_BINARY_DIR}/data
          --work ${CMAKE_BINARY_DIR}/cook
          --scale ${VIRIR_ART_SCALE}
          --rsvg-convert ${RSVG_CONVERT}
  COMMAND ${CMAKE_COMMAND} -E touch ${VIRIR_COOK_STAMP}
  DEPENDS ${VIRIR_DATA_DIR} ${VIRIR_DATA_INPUTS} ${VIRIR_COOK_CODE} ${VIRIR_GENERATOR_CODE}
  COMMENT "Cooking data/"
  VERBATIM)
add_custom_target(cook ALL DEPENDS ${VIRIR_COOK_STAMP})
