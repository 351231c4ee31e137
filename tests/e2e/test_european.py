"""The European Theater 1939-1943: Battle of the Atlantic shows the
dedication button, which opens the dedication dialog; the other topics
hide it again."""

import unittest

from orvalen_x import (AREA_HEIGHT, GREY, OrvalenTest, centre, click, column_button, grab, holds,
                       park_pointer, px, screen_box, wait_for)

COLUMN = (6480, 1815, 720)
DEDICATION = screen_box(2640, 3240, 1815, 375)
DIALOG_TITLE = "HMCS Sackville"
DIALOG_PLACE = (px(2835), px(2175), px(5145), px(2250))

# caption, row in the column; only Battle of the Atlantic shows the button
TOPICS = [("Poland", 0), ("Scandinavia", 1), ("Western Europe", 2), ("Battle of Britain", 3),
          ("Battle of the Atlantic", 4), ("Balkans and N. Africa", 5), ("Barbarossa", 6),
          ("Stalingrad", 7)]
ATLANTIC = 4


def drawn(box):
    """True if something other than the grey ground stands in box."""
    colours = grab(box).getcolors(1 << 16)
    return any(colour != GREY for _, colour in colours)


class European(OrvalenTest):
    def setUp(self):
        super().setUp()
        self.eur = self.choose("e1")
        self.assertEqual(self.eur.height - self.menu_height(self.eur), AREA_HEIGHT)

    def press_topic(self, row):
        click(*centre(column_button(*COLUMN, row)))

    def assertNoDedication(self, what):
        click(*centre(DEDICATION))
        self.assertTrue(holds(lambda: not self.app.dialogs()),
                        "a click where the hidden dedication button stands opened a dialog "
                        "(%s)" % what)

    def test_hidden_until_battle_of_the_atlantic(self):
        self.assertNoDedication("at the opening")
        self.press_topic(ATLANTIC)
        wait_for(lambda: drawn(DEDICATION), 5, what="the dedication button to show")

    def test_dedication_dialog(self):
        self.press_topic(ATLANTIC)
        wait_for(lambda: drawn(DEDICATION), 5, what="the dedication button to show")
        park_pointer()
        self.app.focus(self.eur)
        shot = self.client_shot(self.eur)
        click(*centre(DEDICATION))
        dialog = self.app.wait_dialog(DIALOG_TITLE)
        self.assertEqual((dialog.x, dialog.y, dialog.width, dialog.height), DIALOG_PLACE)
        self.press("Escape", window=dialog)
        self.assertTrue(holds(lambda: [d.id for d in self.app.dialogs()] == [dialog.id]),
                        "Esc closed the dedication dialog")
        self.press("Return", window=dialog)
        self.app.wait_no_dialog()
        self.assertEqual([w.id for w in self.app.menu_windows()], [self.eur.id])
        self.assertTrue(drawn(DEDICATION), "the dedication button went away")
        park_pointer()
        self.app.focus(self.eur)
        # The click moved the focus from Battle of the Atlantic to the
        # dedication button: compare what lies above and below the buttons.
        top = DEDICATION[1] - 42
        for box in [(0, 0, 420, top), (0, top + DEDICATION[3], 564, AREA_HEIGHT - top - DEDICATION[3])]:
            region = (box[0], box[1], box[0] + box[2], box[1] + box[3])
            self.assertShows(self.window_box(self.eur), shot.crop(region),
                             "frmeur after the dedication, %r" % (box,), crop=region)

    def test_the_dedication_button_beeps_before_the_dialog(self):
        x = self.app.x
        x.watch()
        # Every topic, Battle of the Atlantic last: once its button shows,
        # the bells of the earlier clicks would have come.
        for caption, row in TOPICS + [TOPICS[ATLANTIC]]:
            self.press_topic(row)
        wait_for(lambda: drawn(DEDICATION), 5, what="the dedication button to show")
        self.assertNotIn(("bell", None), x.events(), "a topic button rang the bell")
        click(*centre(DEDICATION))
        dialog = self.app.wait_dialog(DIALOG_TITLE)
        events = x.events()
        self.assertEqual(events.count(("bell", None)), 1, events)
        self.assertIn(("map", dialog.id), events)
        self.assertLess(events.index(("bell", None)), events.index(("map", dialog.id)),
                        "the dialog opened before the bell")
        self.press("Return", window=dialog)
        self.app.wait_no_dialog()
        self.assertNotIn(("bell", None), x.events(), "closing the dialog rang the bell")

    def test_each_topic_shows_or_hides_the_button(self):
        # Every topic after Battle of the Atlantic, and Atlantic after each.
        for caption, row in TOPICS:
            if row == ATLANTIC:
                continue
            with self.subTest(after_atlantic=caption):
                self.press_topic(ATLANTIC)
                wait_for(lambda: drawn(DEDICATION), 5, what="the dedication button to show")
                self.press_topic(row)
                self.assertNoDedication("after " + caption)

    def test_a_new_window_starts_without_the_button(self):
        self.press_topic(ATLANTIC)
        wait_for(lambda: drawn(DEDICATION), 5, what="the dedication button to show")
        later = self.app.current()
        click(*centre(column_button(*COLUMN, 8)))  # 1943-1945
        eura = self.app.wait_switch(later)
        click(*centre(column_button(*COLUMN, 6)))  # 1939-1943
        self.eur = self.app.wait_switch(eura)
        self.assertNoDedication("in the window opened anew")


if __name__ == "__main__":
    unittest.main()
