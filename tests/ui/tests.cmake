# ui/: included from tests/CMakeLists.txt, so paths are relative to tests/.

# Layout, gestures, widget wrappers and the corner buttons, on the engine's UI with real input.
virir_test(ui_widgets_test ui/gestures_test.cpp ui/layout_test.cpp ui/wrappers_test.cpp
           ui/behaviours_test.cpp
           LIBS virir_ui)
