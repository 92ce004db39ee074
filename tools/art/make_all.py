"""Regenerates every SVG picture under data/Textures, and the UI kit's slices.yaml.

The output is deterministic, so running it again on unchanged generators changes no file.
Run: python3 tools/art/make_all.py
"""

import backgrounds
import corner_buttons
import duda
import icons
import island_map
import items
import map_marks
import phone_home
import places
import portraits
import room
import stills
import touch_marks
import ui_kit
import visit_effects


def main():
    backgrounds.title_night()
    backgrounds.home_day()
    backgrounds.coast_dusk()
    backgrounds.visit_room()
    backgrounds.visit_room(rain=True)
    for make in places.PLACES.values():
        make()
    room.make_all()
    icons.write_icons()
    icons.write_tiles()
    for step in (ui_kit.panel, ui_kit.text_window, ui_kit.name_tag, ui_kit.buttons,
                 ui_kit.icon_buttons, ui_kit.toggles, ui_kit.slider, ui_kit.badge,
                 ui_kit.scroll_bar, ui_kit.next_mark, ui_kit.gauge):
        step()
    phone_home.make_all()
    ui_kit.write_slices()
    corner_buttons.corner_buttons()
    corner_buttons.message_marks()
    for mood in ("default", "happy", "worried", "sleep", "surprised"):
        duda.make(mood)
    portraits.make_all()
    items.make_all()
    map_marks.make_all()
    island_map.make_all()
    stills.make_all()
    touch_marks.make_all()
    visit_effects.make_all()


if __name__ == "__main__":
    main()
