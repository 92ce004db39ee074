# presentation/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# character/: the models' animators, motions, mouths, costumes, blends, joints, lights, camera.
virir_test(presentation_character_test presentation/character/animator_group_test.cpp
           presentation/character/player_controller_test.cpp
           presentation/character/lip_sync_test.cpp presentation/character/costume_test.cpp
           presentation/character/scene_services_test.cpp LIBS virir_presentation)
target_compile_definitions(presentation_character_test PRIVATE
  VIRIR_CORE_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/core/fixtures")
