# ui/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# Dialogs and the loading window, on the cooked content.
virir_test(ui_dialog_test ui/dialog_test.cpp LIBS virir_app)
add_dependencies(ui_dialog_test cook)
target_compile_definitions(ui_dialog_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")

# The same layouts drawn by the real renderer (skipped without an OpenGL ES 3 context); the
# pictures land in shots/dialog/ of the build folder.
virir_test(ui_dialog_shots_test ui/dialog_shots_test.cpp engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(ui_dialog_shots_test cook)
target_compile_definitions(ui_dialog_shots_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
