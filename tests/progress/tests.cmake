# progress/: included from tests/CMakeLists.txt, so paths are relative to tests/.
virir_test(progress_test progress/story_test.cpp LIBS virir_progress)
target_compile_definitions(progress_test PRIVATE
  VIRIR_PROGRESS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/progress/fixtures")
