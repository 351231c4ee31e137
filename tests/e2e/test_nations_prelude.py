"""The Nations area (Alt+N straight from the menu bar, its Tab order) and
the Prelude to War area, and the way back to the main window from both."""

import unittest

from orvalen_x import (AREA_HEIGHT, MAIN_HEIGHT, OrvalenTest, centre, click, column_button, holds,
                       key, park_pointer, same, settled, wait_for, screen_box)

NATION_COLUMN = (6720, 1215, 1200)
NATIONS = ["France", "Germany", "Great Britain", "Italy", "Japan", "Soviet Union",
           "United States"]
# The heading row of the Nations window, left of the column; the picture
# pane starts just below it.
NATIONS_HEADING = screen_box(0, 360, 6600, 600)
# Wide enough for the main window's heading and the areas' headings.
HEADINGS = screen_box(0, 0, 6400, 960)


class Nations(OrvalenTest):
    def setUp(self):
        super().setUp()
        park_pointer()
        self.main_shot = self.client_shot()
        self.main_heading = settled(HEADINGS)
        self.nations = self.choose("nations")

    def heading(self):
        return settled(NATIONS_HEADING)

    def nation_button(self, index):
        return centre(column_button(*NATION_COLUMN, index))

    def test_alt_n_opens_the_area_at_once(self):
        self.assertNotEqual(self.nations.id, self.main.id, "not a new X window")
        self.assertEqual(self.nations.height - self.menu_height(self.nations), AREA_HEIGHT)
        self.assertChanges(HEADINGS, self.main_heading, "the heading")

    def test_each_nation_sets_its_own_heading(self):
        previous = self.heading()
        seen = {"initial": previous}
        for index, name in enumerate(NATIONS):
            with self.subTest(nation=name):
                click(*self.nation_button(index))
                park_pointer()
                self.assertChanges(NATIONS_HEADING, previous, "the heading after " + name)
                shot = previous = self.heading()
                for other, earlier in seen.items():
                    self.assertFalse(same(shot, earlier), "%s shows the heading of %s"
                                     % (name, other))
                seen[name] = shot

    def test_focus_starts_on_france(self):
        initial = self.heading()
        self.press("space", window=self.nations)
        self.assertChanges(NATIONS_HEADING, initial, "Space at the opening")
        by_key = self.heading()
        self.restart()
        nations = self.choose("nations")
        click(*self.nation_button(0))
        park_pointer()
        self.assertShows(NATIONS_HEADING, by_key, "the heading after France")

    def test_tab_passes_the_picture_between_soviet_union_and_united_states(self):
        click(*self.nation_button(5))  # Soviet Union takes the focus
        park_pointer()
        soviet = self.heading()
        self.press("Tab", "space", window=self.nations)  # on the picture pane
        self.assertSameImage(self.heading(), soviet, "the heading after Tab, Space")
        self.press("Tab", "space", window=self.nations)  # on United States
        self.assertChanges(NATIONS_HEADING, soviet, "the second Tab, Space")
        united_states = self.heading()
        self.restart()
        nations = self.choose("nations")
        click(*self.nation_button(6))
        park_pointer()
        self.assertShows(NATIONS_HEADING, united_states, "the heading after United States")

    def test_return_to_main(self):
        click(*self.nation_button(2))
        self.press("alt+f", "Return", window=self.nations)
        main = self.app.wait_switch(self.nations)
        self.assertEqual(main.height - self.menu_height(main), MAIN_HEIGHT)
        park_pointer()
        self.assertShows(self.window_box(main), self.main_shot, "the main window")

    def test_alt_n_on_the_nations_window_does_nothing(self):
        park_pointer()
        shot = self.client_shot(self.nations)
        self.press("alt+n", window=self.nations)
        self.assertTrue(holds(lambda: [w.id for w in self.app.menu_windows()]
                              == [self.nations.id]), "Alt+N left the Nations window")
        self.assertSameImage(self.client_shot(self.nations), shot, "the Nations window")


class Prelude(OrvalenTest):
    def test_opens_from_the_menu_and_returns_to_main(self):
        park_pointer()
        main_shot = self.client_shot()
        main_heading = settled(HEADINGS)
        prelude = self.choose("prelude")
        self.assertEqual(prelude.height - self.menu_height(prelude), AREA_HEIGHT)
        self.assertChanges(HEADINGS, main_heading, "the heading")
        # World War I and 1918-1939, then back.
        for row in (0, 1):
            click(*centre(column_button(6720, 1215, 1200, row)))
        self.press("alt+f", "Return", window=prelude)
        main = self.app.wait_switch(prelude)
        self.assertEqual(main.height - self.menu_height(main), MAIN_HEIGHT)
        park_pointer()
        self.assertShows(self.window_box(main), main_shot, "the main window")

    def test_own_item_is_passed_over(self):
        """On the Prelude window the Orvalen menu opens on European Theater,
        its own item standing disabled: Enter opens that submenu, Enter
        again chooses 1939-1943."""
        prelude = self.choose("prelude")
        self.press("alt+o", "Return", window=prelude)
        wait_for(lambda: len(self.app.popups()) == 2, what="the European Theater submenu")
        self.assertEqual([w.id for w in self.app.menu_windows()], [prelude.id])
        key("Return")
        european = self.app.wait_switch(prelude)
        self.assertEqual(european.height - self.menu_height(european), AREA_HEIGHT)


if __name__ == "__main__":
    unittest.main()
