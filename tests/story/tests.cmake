# story/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# The visit's models, rooms, letter, effects, event pictures and motions as the build cooks them;
# with an OpenGL ES 3 context, each man in each room through the visit's camera, into shots/visit/.
virir_test(story_visit_content_test story/visit_content_test.cpp
           engine/render/gl_test_context.cpp LIBS virir_app PkgConfig::GLES PkgConfig::EGL
           PkgConfig::SDL2)
add_dependencies(story_visit_content_test cook costume_table)
target_compile_definitions(story_visit_content_test PRIVATE
  VIRIR_COOKED_DATA="${CMAKE_BINARY_DIR}/data" VIRIR_SHOTS_DIR="${CMAKE_BINARY_DIR}/shots")
