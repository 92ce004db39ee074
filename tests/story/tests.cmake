# story/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# The touch marker as cooked, on the common screen.
virir_test(story_touch_ui_test story/touch_ui_test.cpp LIBS virir_app)
add_dependencies(story_touch_ui_test cook)
target_compile_definitions(story_touch_ui_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")

# The visit event table's reader, on rows that each test builds, and the visits' authoring rules
# on broken tables and on the cooked ones, loose as the cook leaves them.
virir_test(story_test story/visit_man_test.cpp story/visit_rules_test.cpp LIBS virir_story)
add_dependencies(story_test cook)
target_compile_definitions(story_test PRIVATE VIRIR_COOKED_FILES="${CMAKE_BINARY_DIR}/cook/files")

# The visit's text windows, pause menu, room props and finish flow, on the cooked templates.
virir_test(story_visit_ui_test story/visit_text_windows_test.cpp story/visit_props_and_trailers_test.cpp
           story/visit_finish_flow_test.cpp LIBS virir_app)
add_dependencies(story_visit_ui_test cook)
target_compile_definitions(story_visit_ui_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
                           VIRIR_COOKED_FILES="${CMAKE_BINARY_DIR}/cook/files")

# The same screens drawn by the real renderer over the visiting room, and the pause and the trailer
# in the running screen (skipped without an OpenGL ES 3 context); the pictures land in
# shots/visit_ui/ of the build folder.
virir_test(story_visit_ui_shots_test story/visit_ui_shots_test.cpp story/visit_scene_ui_test.cpp
           engine/render/gl_test_context.cpp LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(story_visit_ui_shots_test cook color_table)
add_dependencies(story_visit_ui_shots_test costume_table)
target_compile_definitions(story_visit_ui_shots_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")

# The visit controller in the real game, on test tables over the cooked content.
# Screenshots of it go to shots/visit.
virir_test(story_scene_test story/visit_controller_test.cpp story/visit_scene_shots_test.cpp
           story/visit_story_test.cpp
           engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(story_scene_test cook color_table)
# A visit dresses the man from the costume table; without it every costume row reports it missing.
add_dependencies(story_scene_test costume_table)
target_compile_definitions(story_scene_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
                           VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")

# The touch interactions in the real game on test tables, worked by a finger on the moving
# character and by the scripted gyroscope. Screenshots of the prompt and the marker go to
# shots/visit.
virir_test(story_touch_test story/visit_touch_test.cpp engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(story_touch_test cook color_table)
add_dependencies(story_touch_test costume_table)
target_compile_definitions(story_touch_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
                           VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
# The visit's models, rooms, letter, effects, event pictures and motions as the build cooks them;
# with an OpenGL ES 3 context, each man in each room through the visit's camera, into shots/visit/.
virir_test(story_visit_content_test story/visit_content_test.cpp
           engine/render/gl_test_context.cpp LIBS virir_app PkgConfig::GLES PkgConfig::EGL
           PkgConfig::SDL2)
add_dependencies(story_visit_content_test cook costume_table)
target_compile_definitions(story_visit_content_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")

# The visit's set-up and row steps in the real game, on test tables over the cooked content.
virir_test(story_rows_test story/visit_rows_test.cpp LIBS virir_app)
add_dependencies(story_rows_test cook)
add_dependencies(story_rows_test costume_table)
target_compile_definitions(story_rows_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")
# The visit's effects, special terms and automatic page turn on test tables in the real game.
virir_test(story_cues_test story/visit_cues_test.cpp engine/render/gl_test_context.cpp
           LIBS virir_app PkgConfig::GLES PkgConfig::EGL PkgConfig::SDL2)
add_dependencies(story_cues_test cook color_table costume_table)
target_compile_definitions(story_cues_test PRIVATE VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data"
                           VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
# The end of an episode and the room's props in the running screen, on test tables over the
# cooked content: continuing into the trailer or the all-clear, a trailer without its way on, and
# the chair that follows the body motion; and the pause without its menu, and the set-up holder.
virir_test(story_visit_finish_test story/visit_finish_scene_test.cpp
           story/visit_pause_holder_test.cpp LIBS virir_app)
add_dependencies(story_visit_finish_test cook)
add_dependencies(story_visit_finish_test costume_table)
target_compile_definitions(story_visit_finish_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data")
