# phone/: included from tests/CMakeLists.txt, so paths are relative to tests/.
virir_test(phone_tutorial_test phone/tutorial_man_test.cpp LIBS virir_phone)
target_compile_definitions(phone_tutorial_test PRIVATE
  VIRIR_PROGRESS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/progress/fixtures")
