# ui/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# Dialogs and the loading window, on the cooked content.
virir_test(ui_dialog_test ui/dialog_test.cpp LIBS virir_app)
add_dependencies(ui_dialog_test cook)
target_compile_definitions(ui_dialog_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")
