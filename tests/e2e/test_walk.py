"""A seeded random walk of real clicks and keys over every window and
dialog. ORVALEN_WALK_SEED repeats a walk; ORVALEN_WALK_STEPS sets its length
(600 by default, 10000 for the long run)."""

import os
import random
import time
import unittest

from orvalen_x import (AREA_HEIGHT, BAD_OUTPUT, CLIENT_LEFT, CLIENT_TOP, CLIENT_WIDTH, Orvalen,
                       centre, click, column_button, key, screen_box, wait_for)

SEED = int(os.environ.get("ORVALEN_WALK_SEED") or random.SystemRandom().randrange(1 << 30))
STEPS = int(os.environ.get("ORVALEN_WALK_STEPS") or 600)

# Every button column of the areas: Left, width, first Top (twips), buttons.
COLUMNS = [(6480, 1815, 720, 9), (6480, 1815, 840, 10), (6720, 1215, 1200, 7)]
DEDICATION = screen_box(2640, 3240, 1815, 375)
KEYS = ["Tab", "shift+Tab", "space", "Return", "Escape", "Up", "Down", "Left", "Right",
        "alt+f", "alt+p", "alt+n", "alt+o", "alt+h"]


class Walk(unittest.TestCase):
    def setUp(self):
        self.rng = random.Random(SEED)
        self.log = []
        self.app = None
        self.runs = 0
        self.dialogs_closed = 0
        self.windows_mapped = 0
        self.addCleanup(self.stop)

    def stop(self):
        if self.app:
            self.app.stop()
            self.app.remove_files()
            self.app = None

    def fail_walk(self, message):
        self.fail("%s\nseed %d (ORVALEN_WALK_SEED=%d), step %d; last actions:\n  %s%s"
                  % (message, SEED, SEED, len(self.log), "\n  ".join(self.log[-25:]),
                     "\nprogram stderr:\n" + self.app.stderr() if self.app else ""))

    def start(self):
        self.mapped = set()
        self.app = Orvalen()
        self.app.x.watch()
        self.runs += 1
        self.app.current()

    def check_end(self):
        """After the program ended: exit status 0, no core, clean stderr."""
        status = self.app.wait_exit()
        if status != 0:
            self.fail_walk("the program ended with status %d" % status)
        if self.app.cores():
            self.fail_walk("the program left a core: %r" % self.app.cores())
        err = self.app.stderr()
        for bad in BAD_OUTPUT:
            if bad in err:
                self.fail_walk("stderr has %r" % bad)
        self.stop()

    def check_windows(self):
        """Two menu windows must never stand mapped together, not even for
        the moment of a switch: follows every map and unmap the X server
        reports, in order."""
        for kind, wid in self.app.x.events():
            if kind == "map" and self.app.x.name(wid) == "Orvalen":
                self.mapped.add(wid)
                self.windows_mapped += 1
                if len(self.mapped) > 1:
                    self.fail_walk("two menu windows mapped at once: %s"
                                   % ", ".join("0x%x" % w for w in sorted(self.mapped)))
            elif kind == "unmap":
                self.mapped.discard(wid)
        windows = self.app.menu_windows()
        if len(windows) > 1:
            self.fail_walk("two menu windows mapped at once: %r" % windows)

    # actions
    def act(self):
        rng, app = self.rng, self.app
        dialogs = app.dialogs()
        if dialogs:
            return self.act_on_dialog(dialogs[-1])
        windows = app.menu_windows()
        if not windows:
            # Between the close and the open of a switch, or ending.
            try:
                wait_for(lambda: app.menu_windows() or app.dialogs() or not app.running(),
                         what="a window or the end")
            except AssertionError:
                self.fail_walk("the program runs on with no window")
            return "(waited for a window)"
        window = windows[0]
        popups = app.popups()
        choice = rng.random()
        if choice < 0.30:
            left, width, top, count = rng.choice(COLUMNS)
            x, y = centre(column_button(left, width, top, rng.randrange(count)))
            click(x, y)
            return "click column button at %d,%d" % (x, y)
        if choice < 0.36:
            click(*centre(DEDICATION))
            return "click the dedication button's place"
        if choice < 0.46:
            x = rng.randrange(CLIENT_LEFT, CLIENT_LEFT + CLIENT_WIDTH)
            y = rng.randrange(CLIENT_TOP, CLIENT_TOP + AREA_HEIGHT)
            click(x, y)
            return "click at %d,%d" % (x, y)
        if choice < 0.62:
            if not popups:
                letter = rng.choice("fpoh")
                self.keys(window, "alt+" + letter)
                try:
                    wait_for(lambda: app.popups(), 2, what="a menu")
                except AssertionError:
                    return "alt+%s opened no menu" % letter
                popups = app.popups()
            popup = rng.choice(popups)
            rows = max(1, round(popup.height / 20))
            row = rng.randrange(rows)
            x = popup.x + popup.width // 2
            y = popup.y + int((row + 0.5) * popup.height / rows)
            click(x, y)
            return "click menu item %d of %r at %d,%d" % (row, popup, x, y)
        if choice < 0.992:
            pressed = rng.choice(KEYS)
            self.keys(window, pressed, refocus=not popups)
            return "key " + pressed
        if choice < 0.996:
            app.delete(window)
            return "close %r" % window
        self.keys(window, "alt+f", "x", refocus=not popups)
        return "Exit Orvalen"

    def keys(self, window, *keys, refocus=True):
        if refocus:
            self.app.focus(window)
        key(*keys)

    def act_on_dialog(self, dialog):
        rng, app = self.rng, self.app
        choice = rng.random()
        if choice < 0.5:
            app.focus(dialog)
            key("Return")
            try:
                wait_for(lambda: dialog.id not in [d.id for d in app.dialogs()], 5,
                         what="the dialog to close")
            except AssertionError:
                self.fail_walk("Enter did not close %r" % dialog)
            self.dialogs_closed += 1
            return "Enter on %r" % dialog
        if choice < 0.75:
            pressed = rng.choice(["Escape", "Tab", "shift+Tab", "alt+n", "alt+f", "Left"])
            app.focus(dialog)
            key(pressed)
            return "key %s on %r" % (pressed, dialog)
        if choice < 0.8:
            x = rng.randrange(dialog.x, dialog.x + dialog.width)
            y = rng.randrange(dialog.y, dialog.y + dialog.height)
            click(x, y)
            return "click at %d,%d in %r" % (x, y, dialog)
        windows = app.menu_windows()
        if choice < 0.9 and windows:
            x = rng.randrange(CLIENT_LEFT, CLIENT_LEFT + CLIENT_WIDTH)
            y = rng.randrange(windows[0].y, CLIENT_TOP + AREA_HEIGHT)
            click(x, y)
            return "click at %d,%d beneath %r" % (x, y, dialog)
        if windows:
            app.focus(windows[0])
            key("alt+n")
            return "Alt+N to the window beneath %r" % dialog
        return "nothing"

    def test_random_walk(self):
        print("walk seed %d, %d steps" % (SEED, STEPS))
        started = time.monotonic()
        self.start()
        for _ in range(STEPS):
            if not self.app.running():
                self.check_end()
                self.start()
            try:
                self.log.append(self.act())
            except AssertionError:
                raise
            except Exception as error:  # xdotool failing is a fault of the walk's run
                if self.app.running():
                    self.fail_walk("the walk could not act: %r" % error)
                self.log.append("(program ended during the action)")
            if self.app.running():
                self.check_windows()
        # End the last run politely, unless its last step is ending it.
        if self.app.running():
            for dialog in self.app.dialogs():
                self.app.focus(dialog)
                key("Return")
            self.app.wait_no_dialog()
            if self.app.popups():
                key("Escape", "Escape")
                self.app.wait_no_popup()
            try:
                window = wait_for(lambda: (self.app.menu_windows() or [None])[0]
                                  or not self.app.running(), what="a window or the end")
            except AssertionError:
                self.fail_walk("the program runs on with no window")
            if self.app.running():
                self.app.delete(window)
        self.check_end()
        if os.environ.get("ORVALEN_WALK_LOG"):
            print("\n".join(self.log))
        print("walk: %d runs, %d menu windows mapped, %d dialogs closed by Enter, %.0fs"
              % (self.runs, self.windows_mapped, self.dialogs_closed,
                 time.monotonic() - started))


if __name__ == "__main__":
    unittest.main()
