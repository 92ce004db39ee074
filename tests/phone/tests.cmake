# phone/: included from tests/CMakeLists.txt, so paths are relative to tests/.
virir_test(phone_tutorial_test phone/tutorial_man_test.cpp phone/tutorial_content_test.cpp
           phone/tutorial_overlay_test.cpp engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(phone_tutorial_test cook)
target_compile_definitions(phone_tutorial_test PRIVATE
  VIRIR_PROGRESS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/progress/fixtures"
  VIRIR_COOKED_FILES="${CMAKE_BINARY_DIR}/cook/files"
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")

# The shell, the home screen, the rest dialog and Duda in the real game, on the cooked content.
# Screenshots of each screen go to build/<preset>/shots/.
virir_test(phone_home_test phone/home_screen_test.cpp phone/home_shots_test.cpp
           phone/status_bar_test.cpp
           ${PROJECT_SOURCE_DIR}/tools/drive/offscreen_gl.cpp
           LIBS virir_app PkgConfig::SDL2)
add_dependencies(phone_home_test cook color_table)
target_include_directories(phone_home_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/drive)
target_compile_definitions(phone_home_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
  VIRIR_PROGRESS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/progress/fixtures"
  VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
