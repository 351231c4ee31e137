"""The Pacific Theater area: each sub-topic button puts its picture pane
where the topic table says, with the picture in its sunken border."""

import unittest

from orvalen_x import (AREA_HEIGHT, MAIN_HEIGHT, OrvalenTest, centre, click, client_box,
                       column_button, grab, pane_faults, park_pointer, px, wait_for)

COLUMN_LEFT, COLUMN_WIDTH, COLUMN_TOP = 6480, 1815, 720

# caption, row in the column, final pane Left and Top in twips, bitmap size
TOPICS = [
    ("Pearl Harbor", 0, 960, 480, 335, 202),
    ("Midway", 1, 1260, 580, 299, 182),
    ("Across the Pacific", 2, 2210, 480, 185, 204),
    ("Return Philippines", 3, 2311, 480, 180, 226),
    ("End in the Pacific", 4, 1200, 480, 275, 185),
]
BY_CAPTION = {row[0]: row for row in TOPICS}

# Midway moves the pane down; the rows after it must bring the Top back.
ORDER = ["Pearl Harbor", "Midway", "Across the Pacific", "Midway", "Return Philippines",
         "Midway", "End in the Pacific", "Pearl Harbor", "Pearl Harbor"]


class PacificArea(OrvalenTest):
    def setUp(self):
        super().setUp()
        self.main_shot = self.client_shot()
        self.pacific = self.choose("pacific")
        self.assertEqual(self.pacific.height - self.menu_height(self.pacific), AREA_HEIGHT)

    def pane(self, caption, timeout=5):
        """Waits until the pane shows as the row of caption says; the faults
        that remain when it does not."""
        _, _, left, top, width, height = BY_CAPTION[caption]
        box = client_box(AREA_HEIGHT)
        faults = []

        def right():
            faults[:] = pane_faults(grab(box), px(left), px(top), width + 4, height + 4)
            return not faults
        try:
            wait_for(right, timeout)
        except AssertionError:
            pass
        return faults

    def test_initial_pane_is_the_pearl_harbor_picture(self):
        park_pointer()
        self.assertEqual(self.pane("Pearl Harbor"), [])

    def test_each_button_places_its_picture(self):
        for step, caption in enumerate(ORDER):
            with self.subTest(step=step, button=caption):
                row = BY_CAPTION[caption][1]
                click(*centre(column_button(COLUMN_LEFT, COLUMN_WIDTH, COLUMN_TOP, row)))
                self.assertEqual(self.pane(caption), [])
                self.assertEqual([w.id for w in self.app.menu_windows()], [self.pacific.id])

    def test_begin_returns_to_the_main_window_as_it_opened(self):
        click(*centre(column_button(COLUMN_LEFT, COLUMN_WIDTH, COLUMN_TOP, 1)))
        self.assertEqual(self.pane("Midway"), [])
        self.press("alt+f", "Return", window=self.pacific)
        main = self.app.wait_switch(self.pacific)
        self.assertEqual(main.height - self.menu_height(main), MAIN_HEIGHT)
        park_pointer()
        self.assertShows(self.window_box(main), self.main_shot, "the main window")


if __name__ == "__main__":
    unittest.main()
