# collections/: included from tests/CMakeLists.txt, so paths are relative to tests/.
virir_test(collections_test collections/items_test.cpp collections/catalogue_test.cpp
           collections/calls_test.cpp collections/stills_test.cpp LIBS virir_collections)
target_compile_definitions(collections_test PRIVATE
  VIRIR_COLLECTIONS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/collections/fixtures")
