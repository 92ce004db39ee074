# ui/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# Texts, tags, colours, the UI state and the back log.
virir_test(ui_test ui/texts_test.cpp LIBS virir_ui)
target_compile_definitions(ui_test PRIVATE VIRIR_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
# Reads the cooked content, the colour table written beside it included.
virir_test(ui_content_test ui/content_test.cpp LIBS virir_app)
add_dependencies(ui_content_test cook color_table)
target_compile_definitions(ui_content_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
                           VIRIR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# Layout, gestures, widget wrappers and the corner buttons, on the engine's UI with real input.
virir_test(ui_widgets_test ui/gestures_test.cpp LIBS virir_ui)
