# boot/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# The title in the real game: its pages, detail pages, backup list and hand-over, by a finger.
# With VIRIR_SHOTS set, the backup list draws itself there.
virir_test(boot_title_test boot/title_test.cpp boot/title_backup_test.cpp
           ${PROJECT_SOURCE_DIR}/tools/drive/offscreen_gl.cpp LIBS virir_app PkgConfig::SDL2)
add_dependencies(boot_title_test cook)
target_include_directories(boot_title_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/drive)
target_compile_definitions(boot_title_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
  VIRIR_PROGRESS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/progress/fixtures")
