# presentation/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# Sound: the manager, its sources, split loops and voices on the headless mixer, and the cooked
# sound set with its mix check.
virir_test(presentation_sound_test presentation/sound/sound_tables_test.cpp
           presentation/sound/sound_man_test.cpp presentation/sound/split_loop_test.cpp
           presentation/sound/voice_test.cpp LIBS virir_presentation)
