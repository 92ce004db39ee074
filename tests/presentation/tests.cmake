# presentation/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# character/: the models' animators, motions, mouths, costumes, blends, joints, lights, camera.
virir_test(presentation_character_test presentation/character/animator_group_test.cpp
           presentation/character/player_controller_test.cpp
           presentation/character/lip_sync_test.cpp presentation/character/costume_test.cpp
           presentation/character/scene_services_test.cpp
           presentation/character/voice_sync_test.cpp LIBS virir_presentation)
target_compile_definitions(presentation_character_test PRIVATE
  VIRIR_CORE_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/core/fixtures")
# The cooked controllers, costume table and room lights.
virir_test(presentation_content_test presentation/character/content_test.cpp LIBS virir_app)
add_dependencies(presentation_content_test cook costume_table)
target_compile_definitions(presentation_content_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")

# Sound: the manager, its sources, split loops and voices on the headless mixer, and the cooked
# sound set with its mix check.
virir_test(presentation_sound_test presentation/sound/sound_tables_test.cpp
           presentation/sound/sound_man_test.cpp presentation/sound/split_loop_test.cpp
           presentation/sound/voice_test.cpp LIBS virir_presentation)
virir_test(presentation_sound_content_test presentation/sound/sound_content_test.cpp
           LIBS virir_app)
add_dependencies(presentation_sound_content_test cook)
target_compile_definitions(presentation_sound_content_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")
# The generator's own measure of every cooked sound: peaks, even loudness, seams and split joints.
add_test(NAME presentation.sound_levels
  COMMAND ${VIRIR_TEST_LAUNCHER} ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/sound/check.py
          --quiet ${CMAKE_BINARY_DIR}/cook/files/Sound/BGM ${CMAKE_BINARY_DIR}/cook/files/Sound/SE
          ${CMAKE_BINARY_DIR}/cook/files/Sound/VO/01 ${CMAKE_BINARY_DIR}/cook/files/Sound/VO/02
          ${CMAKE_BINARY_DIR}/cook/files/Sound/VO/03 ${CMAKE_BINARY_DIR}/cook/files/Sound/VO/04)
set_tests_properties(presentation.sound_levels PROPERTIES REQUIRED_FILES "${VIRIR_COOK_STAMP}")
