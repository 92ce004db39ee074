# story/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# The touch marker as cooked, on the common screen.
virir_test(story_touch_ui_test story/touch_ui_test.cpp LIBS virir_app)
add_dependencies(story_touch_ui_test cook)
target_compile_definitions(story_touch_ui_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")
