# boot/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# The way in on the real game over the cooked content: logo, permission, archive and terms.
virir_test(boot_test boot/boot_test.cpp LIBS virir_app)
add_dependencies(boot_test cook)
target_compile_definitions(boot_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")
