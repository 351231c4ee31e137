"""Personalities A-M and N-Z: the cross-area buttons and the menu lead to
a window in its initial state every time, whatever the last one showed."""

import unittest

from orvalen_x import OrvalenTest, centre, click, column_button, park_pointer, same

A_M = (6480, 1815, 840)
N_Z = (6480, 1815, 720)
CONTENT = (0, 0, 430, 399)  # heading, picture and reading pane
CROSS = 9  # Command10, below the nine persons


class Personalities(OrvalenTest):
    def arrival(self, window):
        park_pointer()
        self.app.focus(window)
        return self.client_shot(window)

    def cross(self, window, column):
        click(*centre(column_button(*column, CROSS)))
        arrived = self.app.wait_switch(window)
        self.assertEqual((arrived.x, arrived.y, arrived.width, arrived.height),
                         (window.x, window.y, window.width, window.height),
                         "the other window opened elsewhere")
        return arrived

    def person(self, window, column, row):
        # Left of the column: the focus frame moving between buttons does
        # not count.
        park_pointer()
        before = self.client_shot(window).crop(CONTENT)
        click(*centre(column_button(*column, row)))
        park_pointer()
        self.assertChanges(self.window_box(window), before, "person %d" % (row + 1),
                           crop=CONTENT)

    def test_each_arrival_shows_the_initial_state(self):
        a_m = self.choose("pera")
        first_a_m = self.arrival(a_m)
        self.person(a_m, A_M, 2)
        n_z = self.cross(a_m, A_M)
        first_n_z = self.arrival(n_z)
        self.assertFalse(same(first_n_z, first_a_m), "N-Z looks like A-M")

        # (what was shown before leaving, how to leave, where one arrives)
        trips = [
            ("N-Z person 2, Command10", lambda w: (self.person(w, N_Z, 1), self.cross(w, N_Z))[1],
             first_a_m),
            ("A-M person 9, Command10", lambda w: (self.person(w, A_M, 8), self.cross(w, A_M))[1],
             first_n_z),
            ("N-Z person 9, menu A-M", lambda w: (self.person(w, N_Z, 8),
                                                  self.choose("pera", "frmperb"))[1], first_a_m),
            ("A-M person 1, menu N-Z", lambda w: (self.person(w, A_M, 0),
                                                  self.choose("perb", "frmpera"))[1], first_n_z),
        ]
        window = n_z
        for what, leave, expected in trips:
            with self.subTest(trip=what):
                window = leave(window)
                park_pointer()
                self.app.focus(window)
                self.assertShows(self.window_box(window), expected, "arrival after " + what)

    def test_every_person_changes_the_window(self):
        for item, column in (("pera", A_M), ("perb", N_Z)):
            window = self.choose(item)
            for row in range(9):
                with self.subTest(area=item, person=row + 1):
                    self.person(window, column, row)
            self.choose("begin", "frmpera" if item == "pera" else "frmperb")


if __name__ == "__main__":
    unittest.main()
