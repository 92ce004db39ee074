# story/: included from tests/CMakeLists.txt, so paths are relative to tests/.
