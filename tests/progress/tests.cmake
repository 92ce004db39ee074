# progress/: included from tests/CMakeLists.txt, so paths are relative to tests/.
virir_test(progress_test progress/scenario_man_test.cpp progress/visit_table_test.cpp
           progress/story_test.cpp progress/content_rules_test.cpp progress/adventure_man_test.cpp
           progress/adventure_rules_test.cpp progress/topic_man_test.cpp
           progress/monitor_quest_test.cpp progress/store_content_test.cpp LIBS virir_progress)
# The content rules run on the fixture tables and on the cooked tables, loose as the cook leaves them.
add_dependencies(progress_test cook)
target_compile_definitions(progress_test PRIVATE
  VIRIR_PROGRESS_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/progress/fixtures"
  VIRIR_COOKED_FILES="${CMAKE_BINARY_DIR}/cook/files")
