# boot/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# The way in on the real game over the cooked content: logo, permission, archive and terms.
virir_test(boot_test boot/boot_test.cpp LIBS virir_app)
add_dependencies(boot_test cook)
target_compile_definitions(boot_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")

# The same screens drawn by the real renderer; the pictures land in shots/boot/.
virir_test(boot_shots_test boot/boot_shots_test.cpp engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(boot_shots_test cook)
target_compile_definitions(boot_shots_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
                           VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")

# The legal pages on small fixture tables.
virir_test(boot_policy_test boot/policy_test.cpp LIBS virir_boot)
target_compile_definitions(boot_policy_test PRIVATE
                           VIRIR_CORE_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/core/fixtures")
# The title in the real game: its pages, detail pages, backup list and hand-over, by a finger.
# With VIRIR_SHOTS set, the backup list draws itself there.
virir_test(boot_title_test boot/title_test.cpp boot/title_backup_test.cpp
           ${PROJECT_SOURCE_DIR}/tools/drive/offscreen_gl.cpp LIBS virir_app PkgConfig::SDL2)
add_dependencies(boot_title_test cook)
target_include_directories(boot_title_test PRIVATE ${PROJECT_SOURCE_DIR}/tools/drive)
target_compile_definitions(boot_title_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
  VIRIR_PROGRESS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/progress/fixtures")
