# ui/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# Texts, tags, colours, the UI state, the common UI set-up and the back log.
virir_test(ui_test ui/texts_test.cpp ui/back_log_test.cpp ui/ui_man_test.cpp LIBS virir_ui)
# Reads the cooked content, the colour table written beside it included.
virir_test(ui_content_test ui/content_test.cpp LIBS virir_app)
add_dependencies(ui_content_test cook color_table)
target_compile_definitions(ui_content_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
                           VIRIR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The panels and the UI state in the real game; the back log draws itself where VIRIR_SHOTS says.
virir_test(ui_game_test ui/back_log_panel_test.cpp ui/ui_state_scene_test.cpp
           ${PROJECT_SOURCE_DIR}/tools/drive/offscreen_gl.cpp
           LIBS virir_app PkgConfig::SDL2)
add_dependencies(ui_game_test cook color_table)
target_include_directories(ui_game_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/drive)
target_compile_definitions(ui_game_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")

# Layout, gestures, widget wrappers and the corner buttons, on the engine's UI with real input.
virir_test(ui_widgets_test ui/gestures_test.cpp ui/layout_test.cpp ui/wrappers_test.cpp
           ui/behaviours_test.cpp
           LIBS virir_ui)

# The corner buttons on the cooked content, with a screenshot of them at both screen sizes.
virir_test(ui_corner_test ui/corner_button_test.cpp engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(ui_corner_test cook)
target_compile_definitions(ui_corner_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
                           VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")

# Dialogs and the loading window, on the cooked content.
virir_test(ui_dialog_test ui/dialog_test.cpp LIBS virir_app)
add_dependencies(ui_dialog_test cook color_table)
target_compile_definitions(ui_dialog_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")

# The same layouts drawn by the real renderer (skipped without an OpenGL ES 3 context); the
# pictures land in shots/dialog/ of the build folder.
virir_test(ui_dialog_shots_test ui/dialog_shots_test.cpp engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(ui_dialog_shots_test cook color_table)
target_compile_definitions(ui_dialog_shots_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")

# The settings panel as cooked, mounted in the real game and worked by a finger; it draws itself
# where VIRIR_SHOTS says.
virir_test(ui_settings_test ui/settings_panel_test.cpp ${PROJECT_SOURCE_DIR}/tools/drive/offscreen_gl.cpp
           LIBS virir_app PkgConfig::SDL2)
add_dependencies(ui_settings_test cook color_table)
target_include_directories(ui_settings_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/drive)
target_compile_definitions(ui_settings_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")
