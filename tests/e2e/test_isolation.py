"""The program keeps to itself: under strace, through every window and
every dialog, it opens no file for writing, creates, renames or removes
nothing, and has no socket but its connection to the X display."""

import os
import re
import unittest

from orvalen_x import DISPLAY, OrvalenTest, menu_keys

CALLS = ["open", "openat", "openat2", "creat", "socket", "connect", "mkdir", "mkdirat",
         "rename", "renameat", "renameat2", "unlink", "unlinkat"]
WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC")
CREATING = ("creat", "mkdir", "mkdirat", "rename", "renameat", "renameat2", "unlink",
            "unlinkat")

# (menu item, window kind it opens) in the order of the visit
VISIT = [("prelude", "frmpre"), ("e1", "frmeur"), ("e2", "frmeura"), ("pacific", "frmpac"),
         ("aftermath", "frmaft"), ("nations", "frmnat"), ("pera", "frmpera"),
         ("perb", "frmperb")]
DIALOGS = [("help", "Orvalen Help"), ("notes", "Orvalen Notes"), ("about", "About Orvalen")]

LINE = re.compile(r"^(\d+)\s+(?:(\w+)\((.*?)(?: <unfinished \.\.\.>|\)\s+=\s+(.*))"
                  r"|<\.\.\. (\w+) resumed>(.*?)\)\s+=\s+(.*))$")


def calls(log):
    """(pid, name, arguments, result) of every traced call, with the halves
    of interrupted calls joined."""
    pending, found = {}, []
    for line in log.splitlines():
        match = LINE.match(line)
        if not match:
            continue
        pid, name, args, result, resumed, rest, resumed_result = match.groups()
        if name and result is None:
            pending[(pid, name)] = args
        elif name:
            found.append((pid, name, args, result))
        else:
            found.append((pid, resumed, pending.pop((pid, resumed), "") + rest, resumed_result))
    return found


def faults(traced, display_socket, runtime_dir):
    found = []
    for pid, name, args, result in traced:
        call = "%s %s(%s) = %s" % (pid, name, args, result)
        if name in ("open", "openat", "openat2", "creat"):
            path = (re.findall(r'"([^"]*)"', args) or [""])[0]
            # The null device is no file: writing there keeps nothing.
            if (name == "creat" or any(f in args for f in WRITE_FLAGS)) and path != "/dev/null":
                found.append("opened for writing: " + call)
        elif name in CREATING:
            # Qt makes sure the runtime folder exists; the test made it, so
            # the call finds it there and creates nothing.
            if (name in ("mkdir", "mkdirat") and '"%s"' % runtime_dir in args
                    and "EEXIST" in result):
                continue
            found.append("changed the file system: " + call)
        elif name == "socket":
            if not args.startswith("AF_UNIX"):
                found.append("not a local socket: " + call)
        elif name == "connect":
            path = re.search(r'sun_path=@?"([^"]*)"', args)
            if not path or path.group(1) != display_socket:
                found.append("connected elsewhere than to the display: " + call)
    return found


class Isolation(OrvalenTest):
    def setUp(self):
        self.log = os.path.join(os.environ.get("TMPDIR", "/tmp"),
                                "orvalen-strace-%d.log" % os.getpid())
        self.wrapper = ("strace", "-f", "-qq", "-o", self.log, "-e", "trace=" + ",".join(CALLS))
        self.addCleanup(lambda: os.path.exists(self.log) and os.remove(self.log))
        super().setUp()

    def dialog(self, item, title, on):
        self.press(*menu_keys(item, on), window=self.app.current())
        dialog = self.app.wait_dialog(title)
        self.press("Return", window=dialog)
        self.app.wait_no_dialog()

    def test_every_window_and_dialog_under_strace(self):
        on = "frmMain"
        for item, title in DIALOGS:
            self.dialog(item, title, on)
        for item, kind in VISIT:
            window = self.choose(item, on)
            on = kind
            self.dialog("notes", "Orvalen Notes", on)
            if kind == "frmeur":
                # Battle of the Atlantic is the fifth stop of Tab from the
                # picture; five more reach the dedication button.
                self.press(*["Tab"] * 5, "space", *["Tab"] * 5, "space", window=window)
                dialog = self.app.wait_dialog("HMCS Sackville")
                self.press("Return", window=dialog)
                self.app.wait_no_dialog()
        self.press("alt+f", "x", window=self.app.current())
        self.assertEqual(self.app.wait_exit(30), 0)

        with open(self.log, encoding="utf-8", errors="replace") as log:
            traced = calls(log.read())
        display_socket = "/tmp/.X11-unix/X" + DISPLAY.split(":")[1].split(".")[0]
        self.assertTrue(any(name == "connect" for _, name, _, _ in traced),
                        "the trace saw no connection to the display at all")
        problems = faults(traced, display_socket, self.app.runtime)
        self.assertEqual(problems, [], "\n".join(problems))


class TraceReading(unittest.TestCase):
    """The log reader itself, on lines of the forms strace writes."""

    def test_faults_are_found(self):
        log = "\n".join([
            '10 openat(AT_FDCWD, "/usr/share/fonts/a.ttf", O_RDONLY|O_CLOEXEC) = 5',
            '10 openat(AT_FDCWD, "/home/u/.cache/x", O_WRONLY|O_CREAT|O_CLOEXEC, 0666 <unfinished ...>',
            '11 openat(AT_FDCWD, "/dev/null", O_RDWR) = 3',
            '10 <... openat resumed>) = 7',
            '10 mkdir("/run/rt", 0700) = -1 EEXIST (File exists)',
            '10 mkdir("/home/u/.cache", 0700) = 0',
            '10 socket(AF_INET, SOCK_STREAM, IPPROTO_IP) = 4',
            '10 socket(AF_UNIX, SOCK_STREAM|SOCK_CLOEXEC, 0) = 3',
            '10 connect(3, {sa_family=AF_UNIX, sun_path=@"/tmp/.X11-unix/X7"}, 20) = 0',
            '10 connect(3, {sa_family=AF_UNIX, sun_path="/run/dbus/system_bus_socket"}, 30) = 0',
            '10 unlinkat(AT_FDCWD, "/tmp/x", 0) = 0',
        ])
        problems = faults(calls(log), "/tmp/.X11-unix/X7", "/run/rt")
        self.assertEqual(len(problems), 5, "\n".join(problems))
        for expected in ("/home/u/.cache/x", '"/home/u/.cache"', "AF_INET",
                         "system_bus_socket", "unlinkat"):
            self.assertTrue(any(expected in p for p in problems), expected)


if __name__ == "__main__":
    unittest.main()
