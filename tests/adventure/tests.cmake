# adventure/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# The script reader on scripts that each test writes, and the scripts' authoring rules on broken
# scripts and on the cooked ones, loose as the cook leaves them.
virir_test(adventure_test adventure/adventure_event_man_test.cpp adventure/script_rules_test.cpp
           adventure/map_tutorial_test.cpp LIBS virir_adventure)
add_dependencies(adventure_test cook)
target_compile_definitions(adventure_test PRIVATE VIRIR_COOKED_FILES="${CMAKE_BINARY_DIR}/cook/files"
                           VIRIR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# The Adventure screen in the real game, on the cooked content and on test scripts: events, the
# map, the visits to the shop and the cafeteria, and the ends of events.
virir_test(adventure_scene_test adventure/adventure_scene_test.cpp adventure/adventure_player_test.cpp
           adventure/map_test.cpp adventure/shop_test.cpp adventure/results_test.cpp
           engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(adventure_scene_test cook color_table)
target_compile_definitions(adventure_scene_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")

# The first event's name entry in the desktop game's real window, by hand (not run by ctest).
add_executable(adventure_name_entry_manual adventure/name_entry_manual.cpp)
target_link_libraries(adventure_name_entry_manual PRIVATE virir_app)
target_compile_definitions(adventure_name_entry_manual PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")

# The town's walks as written, every one played to its end through the real Adventure screen.
virir_test(adventure_walk_test adventure/walk_events_test.cpp engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(adventure_walk_test cook color_table)
target_compile_definitions(adventure_walk_test PRIVATE VIRIR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
