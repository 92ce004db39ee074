# collections/: included from tests/CMakeLists.txt, so paths are relative to tests/.
virir_test(collections_test collections/items_test.cpp collections/catalogue_test.cpp
           collections/calls_test.cpp collections/stills_test.cpp
           collections/content_rules_test.cpp LIBS virir_collections)
# The content rules run on the cooked tables, loose as the cook leaves them.
add_dependencies(collections_test cook)
target_compile_definitions(collections_test PRIVATE
  VIRIR_COLLECTIONS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/collections/fixtures"
  VIRIR_COOKED_FILES="${CMAKE_BINARY_DIR}/cook/files")
# The still viewer on the cooked content, over the common screen.
virir_test(collections_viewer_test collections/still_viewer_test.cpp
           engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(collections_viewer_test cook)
target_compile_definitions(collections_viewer_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
