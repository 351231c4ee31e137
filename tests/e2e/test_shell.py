"""The main window as the window system sees it, and the ways out of the
program."""

import re
import subprocess
import unittest

from orvalen_x import (AREA_HEIGHT, CLIENT_LEFT, CLIENT_TOP, CLIENT_WIDTH, MAIN_HEIGHT,
                       OrvalenTest, click, holds, key, move, wait_for)


def xwininfo(window):
    out = subprocess.run(["xwininfo", "-id", str(window.id)], check=True, text=True,
                         stdout=subprocess.PIPE, timeout=10).stdout
    def field(name):
        return int(re.search(r"^\s*%s:\s*(-?\d+)" % re.escape(name), out, re.M).group(1))
    title = re.search(r'xwininfo: Window id: \S+ "(.*)"', out).group(1)
    return (title, field("Absolute upper-left X"), field("Absolute upper-left Y"),
            field("Width"), field("Height"), "IsViewable" in out)


def menu_row(popup, row, rows):
    """The middle of a menu's row-th item of rows."""
    return popup.x + popup.width // 2, popup.y + int((row + 0.5) * popup.height / rows)


class MainWindowPlace(OrvalenTest):
    def test_title_and_client_area(self):
        title, x, y, width, height, viewable = xwininfo(self.main)
        self.assertEqual(title, "Orvalen")
        self.assertTrue(viewable)
        menu_height = height - MAIN_HEIGHT
        self.assertGreater(menu_height, 10, "no room for a menu bar")
        self.assertLess(menu_height, 40, "menu bar too tall")
        self.assertEqual((x, y + menu_height, width), (CLIENT_LEFT, CLIENT_TOP, CLIENT_WIDTH))

    def test_every_area_window_stands_at_the_same_place(self):
        main_menu = self.main.height - MAIN_HEIGHT
        for item, kind in [("prelude", "frmpre"), ("e1", "frmeur"), ("e2", "frmeura"),
                           ("pacific", "frmpac"), ("aftermath", "frmaft"),
                           ("nations", "frmnat"), ("pera", "frmpera"), ("perb", "frmperb")]:
            with self.subTest(window=kind):
                window = self.choose(item)
                title, x, y, width, height, viewable = xwininfo(window)
                self.assertEqual((title, viewable), ("Orvalen", True))
                self.assertEqual((x, y + main_menu, width, height - main_menu),
                                 (CLIENT_LEFT, CLIENT_TOP, CLIENT_WIDTH, AREA_HEIGHT),
                                 "client area not at 51,42 and 564x399 (menu bar as high "
                                 "as on the main window)")
                main = self.choose("begin", kind)
                self.assertEqual(xwininfo(main)[1:5],
                                 (CLIENT_LEFT, CLIENT_TOP - main_menu, CLIENT_WIDTH,
                                  MAIN_HEIGHT + main_menu), "the main window came back elsewhere")

    def test_own_item_is_disabled_on_every_area_window(self):
        """A real click on the window's own menu item does nothing."""
        # window, how to reach it, menu letter, its row in that menu, submenu row
        cases = [("frmpre", "prelude", "o", 0, None), ("frmeur", "e1", "o", 1, 0),
                 ("frmeura", "e2", "o", 1, 1), ("frmpac", "pacific", "o", 2, None),
                 ("frmaft", "aftermath", "o", 3, None), ("frmpera", "pera", "p", 0, None),
                 ("frmperb", "perb", "p", 1, None)]
        for kind, item, letter, row, sub_row in cases:
            with self.subTest(window=kind):
                window = self.choose(item, "frmMain")
                self.press("alt+" + letter, window=window)
                menu = self.app.wait_popup()
                rows = [(menu, row)]
                if sub_row is not None:
                    move(*menu_row(menu, row, 4))
                    submenu = wait_for(lambda: [p for p in self.app.popups() if p.id != menu.id],
                                       what="the European Theater submenu")[0]
                    rows = [(submenu, sub_row)]
                for popup, index in rows:
                    count = 2 if popup is not menu or letter == "p" else 4
                    click(*menu_row(popup, index, count))
                self.assertTrue(holds(lambda: [w.id for w in self.app.menu_windows()]
                                      == [window.id]), "the own item led elsewhere")
                key("Escape", "Escape")
                self.app.wait_no_popup()
                self.choose("begin", kind)

    def test_begin_on_the_main_window_changes_nothing(self):
        before = self.client_shot()
        self.press("alt+f", "Return")
        self.app.wait_no_popup()
        after = self.client_shot(quiet=0.5)
        windows = self.app.menu_windows()
        self.assertEqual([w.id for w in windows], [self.main.id], "the same X window stays")
        self.assertSameImage(after, before, "the main window's client area")


class WaysOut(OrvalenTest):
    """Every way out ends the program with status 0, from any window."""

    WAYS = [
        ("File menu, access key x", ["alt+f", "x"]),
        ("File menu, Down and Enter", ["alt+f", "Down", "Return"]),
        ("close through the window system", None),
    ]
    WINDOWS = [("frmMain", None), ("frmpac", "pacific"), ("frmnat", "nations"),
               ("frmperb", "perb")]

    def test_every_way_out_from_every_window(self):
        first = True
        for kind, item in self.WINDOWS:
            for way, keys in self.WAYS:
                with self.subTest(window=kind, way=way):
                    if not first:
                        self.restart()
                    first = False
                    window = self.app.current()
                    if item:
                        window = self.choose(item)
                    if keys is None:
                        self.app.delete(window)
                    else:
                        self.press(*keys, window=window)
                    self.assertEqual(self.app.wait_exit(), 0)
                    self.assertEqual(self.app.cores(), [])

    def test_a_window_switch_does_not_end_the_program(self):
        window = self.main
        for item, on in [("nations", "frmMain"), ("begin", "frmnat"), ("pacific", "frmMain"),
                         ("aftermath", "frmpac")]:
            window = self.choose(item, on)
        self.assertTrue(self.app.running())
        self.assertEqual(len(self.app.menu_windows()), 1)


if __name__ == "__main__":
    unittest.main()
