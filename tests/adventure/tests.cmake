# adventure/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# The script reader on scripts that each test writes.
virir_test(adventure_test adventure/adventure_event_man_test.cpp LIBS virir_adventure)
