"""The Help menu's three dialogs: where they open, which keys close them,
and that the window beneath takes no input while one is open."""

import unittest

from orvalen_x import OrvalenTest, centre, click, column_button, holds, key, park_pointer, px

# menu item, title, client Left, Top, width, height in twips (screen place)
DIALOGS = [
    ("help", "Orvalen Help", 1470, 1380, 4635, 2055),
    ("notes", "Orvalen Notes", 1470, 1380, 6690, 4365),
    ("about", "About Orvalen", 1710, 1680, 3915, 1545),
]

# the windows they are opened over: menu item that leads there, window kind
OVER = [(None, "frmMain"), ("pacific", "frmpac"), ("nations", "frmnat"), ("e2", "frmeura")]


class Dialogs(OrvalenTest):
    def open_dialog(self, item, title, on="frmMain"):
        self.choose(item, on)
        return self.app.wait_dialog(title)

    def assertStillOpen(self, dialog, what):
        self.assertTrue(holds(lambda: [d.id for d in self.app.dialogs()] == [dialog.id]),
                        "the dialog did not stay open after %s" % what)

    def assertClosedOver(self, window, shot):
        self.app.wait_no_dialog()
        self.assertTrue(self.app.running(), "the program ended with the dialog")
        self.assertEqual([w.id for w in self.app.menu_windows()], [window.id])
        # Without a window manager nobody hands the focus back to the
        # window beneath; do what one would.
        self.app.focus(window)
        self.assertShows(self.window_box(window), shot, "the window beneath")

    def test_place_and_keys(self):
        for over_item, kind in OVER:
            for item, title, left, top, width, height in DIALOGS:
                with self.subTest(over=kind, dialog=title):
                    self.restart()
                    window = self.choose(over_item) if over_item else self.main
                    park_pointer()
                    self.app.focus(window)
                    shot = self.client_shot(window)
                    dialog = self.open_dialog(item, title, kind)
                    self.assertEqual((dialog.x, dialog.y, dialog.width, dialog.height),
                                     (px(left), px(top), px(width), px(height)))
                    self.press("Escape")
                    self.assertStillOpen(dialog, "Esc")
                    self.press("Return")
                    self.assertClosedOver(window, shot)

    def test_other_ways_to_close(self):
        """OK is the only control that takes the focus: after Tab it still
        holds it. Space presses it; the close box closes the dialog only,
        never the program."""
        ways = [("space", ["space"]), ("Tab, Enter", ["Tab", "Return"]),
                ("Shift+Tab, Tab, Space", ["shift+Tab", "Tab", "space"]), ("close box", None)]
        park_pointer()
        shot = self.client_shot()
        for item, title, *_ in DIALOGS:
            for way, keys in ways:
                with self.subTest(dialog=title, way=way):
                    dialog = self.open_dialog(item, title)
                    if keys is None:
                        self.app.delete(dialog)
                    else:
                        self.press(*keys)
                    self.assertClosedOver(self.main, shot)

    def test_window_beneath_takes_no_input(self):
        """Real clicks on the menu bar and on a column button of the window
        beneath, and Alt+N given to that window, do nothing."""
        file_title = (self.main.x + 18, self.main.y + self.menu_height(self.main) // 2)
        for over_item, kind in [(None, "frmMain"), ("pacific", "frmpac")]:
            for item, title, *_ in DIALOGS:
                with self.subTest(over=kind, dialog=title):
                    self.restart()
                    window = self.choose(over_item) if over_item else self.main
                    park_pointer()
                    self.app.focus(window)
                    shot = self.client_shot(window)
                    dialog = self.open_dialog(item, title, kind)
                    attempts = [("click on File", lambda: click(*file_title)),
                                ("Alt+N to the window beneath",
                                 lambda: (self.app.focus(window), key("alt+n")))]
                    if kind == "frmpac":
                        attempts.append(("click on Midway", lambda: click(
                            *centre(column_button(6480, 1815, 720, 1)))))
                    for what, attempt in attempts:
                        attempt()
                        self.assertTrue(holds(lambda: not self.app.popups()
                                              and [w.id for w in self.app.menu_windows()]
                                              == [window.id]),
                                        "%s had an effect" % what)
                        self.assertStillOpen(dialog, what)
                    park_pointer()
                    self.press("Return", window=dialog)
                    self.assertClosedOver(window, shot)


if __name__ == "__main__":
    unittest.main()
