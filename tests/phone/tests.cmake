# phone/: included from tests/CMakeLists.txt, so paths are relative to tests/.
virir_test(phone_tutorial_test phone/tutorial_man_test.cpp phone/tutorial_content_test.cpp
           phone/tutorial_overlay_test.cpp engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(phone_tutorial_test cook)
target_compile_definitions(phone_tutorial_test PRIVATE
  VIRIR_PROGRESS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/progress/fixtures"
  VIRIR_COOKED_FILES="${CMAKE_BINARY_DIR}/cook/files"
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
