"""Driving the real Orvalen program from outside, in the X server that
run.sh started: starting and stopping it, finding its windows, real key and
mouse input through xdotool (XTEST), polite closing with WM_DELETE_WINDOW,
and screenshots."""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from PIL import Image, ImageChops

try:
    from PIL import ImageGrab
except ImportError:  # pragma: no cover
    ImageGrab = None

BINARY = os.environ.get("ORVALEN_BINARY", "")
DISPLAY = os.environ.get("DISPLAY", "")

# Where every menu-bearing window's client area stands, and its sizes.
CLIENT_LEFT, CLIENT_TOP = 51, 42
CLIENT_WIDTH = 564
MAIN_HEIGHT = 339
AREA_HEIGHT = 399
GREY = (128, 128, 128)

# Somewhere on the screen outside every window, for the pointer to rest on
# so that no button shows its hover look in a screenshot.
PARK = (1010, 760)

DIALOG_TITLES = ("Orvalen Help", "Orvalen Notes", "About Orvalen", "HMCS Sackville")

# What a sanitizer or a failed assertion writes.
BAD_OUTPUT = ("ASSERT", "runtime error", "AddressSanitizer", "LeakSanitizer")

TIMEOUT = float(os.environ.get("ORVALEN_E2E_TIMEOUT", "10"))


def px(twips):
    """Twips to pixels, to the nearest pixel."""
    return (2 * twips + 15) // 30 if twips >= 0 else -((-2 * twips + 15) // 30)


def screen_point(left, top):
    """A point given in twips of a client area, on the screen."""
    return CLIENT_LEFT + px(left), CLIENT_TOP + px(top)


def screen_box(left, top, width, height):
    """A rectangle in twips of a client area: (x, y, w, h) on the screen."""
    x, y = screen_point(left, top)
    return x, y, px(width), px(height)


def centre(box):
    x, y, w, h = box
    return x + w // 2, y + h // 2


def column_button(left, width, first_top, index):
    """The screen box of the index-th button (from 0) of an area's column."""
    return screen_box(left, first_top + 240 * index, width, 255)


def wait_for(predicate, timeout=TIMEOUT, interval=0.03, what="condition"):
    """Polls predicate until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %.1fs waiting for %s" % (timeout, what))
        time.sleep(interval)


def holds(predicate, seconds=0.6, interval=0.05):
    """True if predicate stays true for the whole time (for "nothing happens")."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not predicate():
            return False
        time.sleep(interval)
    return bool(predicate())


# --- Xlib through ctypes -------------------------------------------------

class _XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
IS_VIEWABLE = 2
CLIENT_MESSAGE = 33


class Window:
    """One top-level X window as the X server sees it."""

    def __init__(self, wid, x, y, width, height, viewable, override, name, pid):
        self.id, self.x, self.y = wid, x, y
        self.width, self.height = width, height
        self.viewable, self.override, self.name, self.pid = viewable, override, name, pid

    def __repr__(self):
        return "<0x%x %r %dx%d+%d+%d%s%s pid=%s>" % (
            self.id, self.name, self.width, self.height, self.x, self.y,
            "" if self.viewable else " unmapped", " override" if self.override else "", self.pid)


class XServer:
    """A connection of the tests' own to the X server."""

    def __init__(self):
        self.lib = lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XDefaultRootWindow.restype = ctypes.c_ulong
        lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(_XWindowAttributes)]
        lib.XGetWindowProperty.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
            ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_XEvent)]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window may vanish between listing it and asking about it: such
        # errors are expected and must not end the test process.
        self._handler = _ERROR_HANDLER(lambda display, event: 0)
        lib.XSetErrorHandler(self._handler)
        self.display = lib.XOpenDisplay(DISPLAY.encode())
        if not self.display:
            raise RuntimeError("cannot open display %r" % DISPLAY)
        self.root = lib.XDefaultRootWindow(self.display)
        self.atoms = {}

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.lib.XInternAtom(self.display, name.encode(), 0)
        return self.atoms[name]

    def _property(self, wid, name, kind):
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.lib.XGetWindowProperty(
            self.display, wid, self.atom(name), 0, 1024, 0, 0,
            ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(count),
            ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            if actual_format.value == 32:
                values = ctypes.cast(data, ctypes.POINTER(ctypes.c_long))
                return [values[i] for i in range(count.value)]
            raw = ctypes.string_at(data, count.value)
            return raw.decode("utf-8", "replace") if kind == "text" else raw
        finally:
            self.lib.XFree(data)

    def top_levels(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        self.lib.XSync(self.display, 0)
        if not self.lib.XQueryTree(self.display, self.root, ctypes.byref(root),
                                   ctypes.byref(parent), ctypes.byref(children),
                                   ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            self.lib.XFree(children)
        windows = []
        for wid in ids:
            attributes = _XWindowAttributes()
            if not self.lib.XGetWindowAttributes(self.display, wid, ctypes.byref(attributes)):
                continue
            name = self._property(wid, "_NET_WM_NAME", "text")
            if name is None:
                name = self._property(wid, "WM_NAME", "text")
            pid = self._property(wid, "_NET_WM_PID", "list")
            windows.append(Window(wid, attributes.x, attributes.y, attributes.width,
                                  attributes.height, attributes.map_state == IS_VIEWABLE,
                                  bool(attributes.override_redirect), name,
                                  pid[0] if pid else None))
        return windows

    def watch(self):
        """From now on, records the keyboard bell (XKB bell notices) and the
        mapping of top-level windows, in the order the server sends them."""
        lib = self.lib
        opcode, event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        major, minor = ctypes.c_int(1), ctypes.c_int(0)
        lib.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
        if not lib.XkbQueryExtension(self.display, ctypes.byref(opcode), ctypes.byref(event_base),
                                     ctypes.byref(error_base), ctypes.byref(major),
                                     ctypes.byref(minor)):
            raise RuntimeError("the X server has no XKB: the bell cannot be heard")
        self.xkb_event = event_base.value
        lib.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong,
                                        ctypes.c_ulong]
        bell_mask = 1 << 8  # XkbBellNotifyMask
        lib.XkbSelectEvents(self.display, 0x100, bell_mask, bell_mask)  # XkbUseCoreKbd
        lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        lib.XSelectInput(self.display, self.root, 1 << 19)  # SubstructureNotifyMask
        lib.XSync(self.display, 0)
        self.events()

    def events(self):
        """What happened since the last call: ("bell", None), ("map", id) and
        ("unmap", id)."""
        lib = self.lib
        lib.XPending.argtypes = [ctypes.c_void_p]
        lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
        lib.XSync(self.display, 0)
        found = []
        event = _XEvent()
        while lib.XPending(self.display):
            lib.XNextEvent(self.display, ctypes.byref(event))
            raw = ctypes.string_at(ctypes.byref(event), ctypes.sizeof(event))
            kind = int.from_bytes(raw[0:4], "little")
            if kind == getattr(self, "xkb_event", -1):
                if int.from_bytes(raw[40:44], "little") == 8:  # XkbBellNotify
                    found.append(("bell", None))
            elif kind == 19:  # MapNotify
                found.append(("map", int.from_bytes(raw[40:48], "little")))
            elif kind == 18:  # UnmapNotify
                found.append(("unmap", int.from_bytes(raw[40:48], "little")))
        return found

    def name(self, wid):
        """The title of a window; None once it is gone."""
        name = self._property(wid, "_NET_WM_NAME", "text")
        return name if name is not None else self._property(wid, "WM_NAME", "text")

    def delete_window(self, wid):
        """What a window manager sends when the user closes a window."""
        event = _XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = wid
        event.xclient.message_type = self.atom("WM_PROTOCOLS")
        event.xclient.format = 32
        event.xclient.data[0] = self.atom("WM_DELETE_WINDOW")
        event.xclient.data[1] = 0  # CurrentTime
        self.lib.XSendEvent(self.display, wid, 0, 0, ctypes.byref(event))
        self.lib.XSync(self.display, 0)


_X = None


def xserver():
    global _X
    if _X is None:
        _X = XServer()
    return _X


# --- input -----------------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True, timeout=TIMEOUT,
                   stdout=subprocess.DEVNULL)


def key(*keys):
    """Real key strokes (XTEST) to whichever window holds the focus."""
    xdotool("key", "--delay", "20", *keys)


def pointer():
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True, text=True,
                         stdout=subprocess.PIPE, timeout=TIMEOUT).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"])


def move(x, y):
    """Moves the pointer and waits until it stands there (mousemove --sync
    waits for ever when it is there already)."""
    xdotool("mousemove", x, y)
    wait_for(lambda: pointer() == (x, y), what="the pointer at %d,%d" % (x, y))


def click(x, y, button=1):
    move(x, y)
    xdotool("click", button)


def park_pointer():
    move(*PARK)


# --- screenshots -------------------------------------------------------------

def grab(box):
    """The screen's pixels in box (x, y, w, h), as an RGB image."""
    x, y, w, h = box
    if ImageGrab is not None:
        try:
            return ImageGrab.grab(bbox=(x, y, x + w, y + h), xdisplay=DISPLAY).convert("RGB")
        except OSError:
            pass
    data = subprocess.run(["import", "-display", DISPLAY, "-window", "root",
                           "-crop", "%dx%d+%d+%d" % (w, h, x, y), "png:-"],
                          check=True, stdout=subprocess.PIPE, timeout=TIMEOUT).stdout
    import io
    return Image.open(io.BytesIO(data)).convert("RGB")


def client_box(height):
    return CLIENT_LEFT, CLIENT_TOP, CLIENT_WIDTH, height


def same(a, b):
    return a.size == b.size and ImageChops.difference(a, b).getbbox() is None


def differing_box(a, b):
    return ImageChops.difference(a, b).getbbox()


def settled(box, quiet=0.3, timeout=TIMEOUT):
    """A screenshot of box once it has stopped changing for quiet seconds."""
    deadline = time.monotonic() + timeout
    last = grab(box)
    since = time.monotonic()
    while True:
        time.sleep(0.05)
        now = grab(box)
        if not same(now, last):
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return now
        if time.monotonic() > deadline:
            raise AssertionError("the screen at %r never settled" % (box,))


def save_failure_shot(name):
    """Keeps a screenshot of the whole screen for a failed test."""
    folder = os.environ.get("ORVALEN_E2E_SHOTS")
    if not folder:
        return None
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + ".png")
    try:
        grab((0, 0, 1024, 768)).save(path)
    except Exception:  # the shot is only a help
        return None
    return path


def pane_faults(shot, left, top, width, height):
    """What is wrong with a picture pane expected at (left, top), size
    width x height pixels, in a screenshot of a client area: a two-pixel
    sunken border (its top and left edge darker than its bottom and right
    edge, both unlike the ground), something drawn inside, and the grey
    ground just outside."""
    faults = []
    right, bottom = left + width - 1, top + height - 1
    pixel = shot.getpixel

    def line(points):
        return [pixel(p) for p in points if 0 <= p[0] < shot.width and 0 <= p[1] < shot.height]

    outside = (line((x, top - 1) for x in range(left - 1, right + 2))
               + line((x, bottom + 1) for x in range(left - 1, right + 2))
               + line((left - 1, y) for y in range(top, bottom + 1))
               + line((right + 1, y) for y in range(top, bottom + 1)))
    not_grey = sum(1 for p in outside if p != GREY)
    if not_grey:
        faults.append("%d of %d pixels just outside are not the grey ground"
                      % (not_grey, len(outside)))
    dark = set(line((x, y) for y in (top, top + 1) for x in range(left, right - 1))
               + line((x, y) for x in (left, left + 1) for y in range(top, bottom - 1)))
    light = set(line((x, y) for y in (bottom - 1, bottom) for x in range(left + 2, right + 1))
                + line((x, y) for x in (right - 1, right) for y in range(top + 2, bottom + 1)))
    if len(dark) != 1 or GREY in dark:
        faults.append("top and left edge not one colour unlike the ground: %s" % sorted(dark)[:4])
    if len(light) != 1 or GREY in light:
        faults.append("bottom and right edge not one colour unlike the ground: %s"
                      % sorted(light)[:4])
    if len(dark) == 1 and len(light) == 1 and sum(next(iter(dark))) >= sum(next(iter(light))):
        faults.append("the border is not sunken: top-left %s, bottom-right %s"
                      % (next(iter(dark)), next(iter(light))))
    if width > 4 and height > 4:
        inside = shot.crop((left + 2, top + 2, right - 1, bottom - 1))
        if inside.getcolors(1) is not None and inside.getpixel((0, 0)) == GREY:
            faults.append("nothing drawn inside the pane")
    return faults


# --- the program ---------------------------------------------------------------

def _children():
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                parents.setdefault(int(fields[1]), []).append(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    return parents


class Orvalen:
    """One run of the program, with a fresh empty HOME and runtime folder."""

    def __init__(self, wrapper=()):
        self.folder = tempfile.mkdtemp(prefix="orvalen-run-")
        self.home = os.path.join(self.folder, "home")
        self.runtime = os.path.join(self.folder, "runtime")
        self.cwd = os.path.join(self.folder, "cwd")
        for path in (self.home, self.runtime, self.cwd):
            os.makedirs(path, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if k in ("PATH", "LANG", "LC_ALL", "TZ", "ASAN_OPTIONS", "UBSAN_OPTIONS",
                        "LSAN_OPTIONS")}
        env.update(DISPLAY=DISPLAY, HOME=self.home, XDG_RUNTIME_DIR=self.runtime)
        # Against the sanitizer build: leaks of system libraries are not the
        # program's; LeakSanitizer cannot work under strace at all.
        suppressions = "suppressions=" + os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                      "lsan.supp")
        lsan = env.get("LSAN_OPTIONS", "")
        if "suppressions=" not in lsan:
            env["LSAN_OPTIONS"] = (lsan + ":" if lsan else "") + suppressions
        if wrapper:
            asan = env.get("ASAN_OPTIONS", "")
            env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
        self.env = env
        self.stdout_path = os.path.join(self.folder, "stdout")
        self.stderr_path = os.path.join(self.folder, "stderr")
        self._out = open(self.stdout_path, "wb")
        self._err = open(self.stderr_path, "wb")
        self.process = subprocess.Popen([*wrapper, BINARY], cwd=self.cwd, env=env,
                                        stdin=subprocess.DEVNULL, stdout=self._out,
                                        stderr=self._err, start_new_session=True)
        self.wrapper = tuple(wrapper)
        self.x = xserver()

    # processes
    def pids(self):
        if not self.wrapper:
            return {self.process.pid}
        parents = _children()
        found, todo = set(), [self.process.pid]
        while todo:
            pid = todo.pop()
            if pid not in found:
                found.add(pid)
                todo.extend(parents.get(pid, []))
        return found

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end within %.0fs" % timeout)

    def stderr(self):
        if not self._err.closed:
            self._err.flush()
        with open(self.stderr_path, "rb") as err:
            return err.read().decode("utf-8", "replace")

    def cores(self):
        return [name for name in os.listdir(self.cwd) if name.startswith("core")]

    def stop(self):
        """Ends the program however it stands; safe to call twice."""
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, 15)
            except ProcessLookupError:
                pass
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(self.process.pid, 9)
                except ProcessLookupError:
                    pass
                self.process.wait(timeout=5)
        for stream in (self._out, self._err):
            if not stream.closed:
                stream.close()

    def remove_files(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    # windows
    def windows(self):
        pids = self.pids()
        return [w for w in self.x.top_levels() if w.pid in pids]

    def menu_windows(self):
        """The mapped menu-bearing windows: top-levels titled "Orvalen"."""
        return [w for w in self.windows()
                if w.viewable and not w.override and w.name == "Orvalen"]

    def popups(self):
        """Mapped menus (override-redirect windows)."""
        return [w for w in self.windows() if w.viewable and w.override]

    def dialogs(self):
        return [w for w in self.windows()
                if w.viewable and not w.override and w.name in DIALOG_TITLES]

    def current(self, timeout=TIMEOUT):
        """The one mapped menu-bearing window, once there is exactly one."""
        found = []

        def one():
            found[:] = self.menu_windows()
            return found[0] if len(found) == 1 else None
        try:
            return wait_for(one, timeout, what="one menu window")
        except AssertionError:
            raise AssertionError("expected one mapped menu window, found %r" % (found,))

    def wait_switch(self, old, timeout=TIMEOUT):
        """The window that replaced old (a different X window)."""
        def replaced():
            windows = self.menu_windows()
            if len(windows) == 1 and windows[0].id != old.id:
                return windows[0]
            return None
        try:
            return wait_for(replaced, timeout, what="a window switch")
        except AssertionError:
            raise AssertionError("no switch away from %r; mapped: %r"
                                 % (old, self.menu_windows()))

    def wait_dialog(self, title, timeout=TIMEOUT):
        def shown():
            for w in self.dialogs():
                if w.name == title:
                    return w
            return None
        try:
            return wait_for(shown, timeout, what="dialog %r" % title)
        except AssertionError:
            raise AssertionError("dialog %r did not open; windows: %r"
                                 % (title, [w for w in self.windows() if w.viewable]))

    def wait_no_dialog(self, timeout=TIMEOUT):
        wait_for(lambda: not self.dialogs(), timeout, what="the dialog to close")

    def wait_popup(self, timeout=TIMEOUT):
        return wait_for(lambda: (self.popups() or [None])[-1], timeout, what="a menu to open")

    def wait_no_popup(self, timeout=TIMEOUT):
        wait_for(lambda: not self.popups(), timeout, what="the menus to close")

    def focus(self, window):
        """Gives window the input focus; False if it went away meanwhile."""
        done = subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)],
                              timeout=TIMEOUT, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE)
        if done.returncode == 0:
            return True
        if any(w.id == window.id and w.viewable for w in self.windows()):
            raise AssertionError("could not focus %r: %s" % (window, done.stderr.decode()))
        return False

    def top(self):
        """The window that takes input now: the dialog if one is open."""
        dialogs = self.dialogs()
        return dialogs[-1] if dialogs else self.current()

    def delete(self, window):
        self.x.delete_window(window.id)


# --- menus -------------------------------------------------------------------

# The items of each drop-down menu, from the top; the own-area item stands
# disabled on its own window and the keyboard passes over it.
MENU_ITEMS = {
    "f": ["begin", "exit"],
    "p": ["pera", "perb"],
    "o": ["prelude", "european", "pacific", "aftermath"],
    "h": ["help", "notes", "about"],
}
EUROPEAN_ITEMS = ["e1", "e2"]
OWN_ITEM = {"frmMain": None, "frmpre": "prelude", "frmeur": "e1", "frmeura": "e2",
            "frmpac": "pacific", "frmaft": "aftermath", "frmnat": "nations",
            "frmpera": "pera", "frmperb": "perb"}


def _steps(items, item, disabled):
    enabled = [i for i in items if i != disabled]
    return ["Down"] * enabled.index(item)


def menu_keys(item, on="frmMain"):
    """The real keys that choose item from the menu bar of window kind on."""
    disabled = OWN_ITEM[on]
    if item == "nations":
        return ["alt+n"]
    if item in EUROPEAN_ITEMS:
        return (["alt+o"] + _steps(MENU_ITEMS["o"], "european", disabled) + ["Right"]
                + _steps(EUROPEAN_ITEMS, item, disabled) + ["Return"])
    for letter, items in MENU_ITEMS.items():
        if item in items:
            return ["alt+" + letter] + _steps(items, item, disabled) + ["Return"]
    raise KeyError(item)


class OrvalenTest(unittest.TestCase):
    """A test case with the program started fresh for every test."""

    wrapper = ()

    def setUp(self):
        if not BINARY or not DISPLAY:
            self.fail("run through run.sh: ORVALEN_BINARY and DISPLAY must be set")
        self.app = Orvalen(wrapper=self.wrapper)
        self.addCleanup(self._finish)
        self.main = self.app.current()

    def _finish(self):
        outcome = getattr(self, "_outcome", None)
        failed = False
        if outcome is not None:
            result = getattr(outcome, "result", None)
            errors = getattr(result, "errors", []) + getattr(result, "failures", [])
            failed = any(test is self or getattr(test, "test_case", None) is self
                         for test, _ in errors)
        problem = None
        if failed:
            shot = save_failure_shot(self.id())
            if shot:
                print("screenshot:", shot)
        else:
            problem = self.end_politely()
        self.app.stop()
        err = self.app.stderr()
        if (failed or problem) and err.strip():
            print("program stderr:\n" + err)
        self.app.remove_files()
        if problem:
            self.fail(problem)

    def end_politely(self):
        """Closes whatever is open as a user would and checks how the program
        ends: status 0, nothing on stderr that tells of a fault. None if all
        is well, else what is wrong."""
        app = self.app
        try:
            if app.running():
                for dialog in app.dialogs():
                    if app.focus(dialog):
                        key("Return")
                app.wait_no_dialog()
                if app.popups():
                    key("Escape", "Escape", "Escape")
                    app.wait_no_popup()
                app.delete(app.current())
            status = app.wait_exit()
        except AssertionError as error:
            return "the program could not be closed at the end: %s" % error
        if status != 0:
            return "the program ended with status %d" % status
        err = app.stderr()
        for bad in BAD_OUTPUT:
            if bad in err:
                return "the program's stderr tells of a fault (%r)" % bad
        if app.cores():
            return "the program left a core"
        return None

    def restart(self):
        """Ends this run of the program as a user would and starts a fresh one."""
        problem = self.end_politely()
        if problem:
            print("program stderr:\n" + self.app.stderr())
            self.fail(problem)
        self.app.stop()
        self.app.remove_files()
        self.app = Orvalen(wrapper=self.wrapper)
        self.main = self.app.current()

    # conveniences over the running program
    def press(self, *keys, window=None):
        """Gives the focus to window (default: the one taking input) and types."""
        self.app.focus(window or self.app.top())
        key(*keys)

    def choose(self, item, on="frmMain"):
        """Chooses a menu item with real keys; returns the window then current."""
        before = self.app.current()
        self.press(*menu_keys(item, on), window=before)
        if item in ("help", "notes", "about"):
            return None
        return self.app.wait_switch(before)

    def client_shot(self, window=None, quiet=0.3):
        window = window or self.app.current()
        return settled(client_box(window.height - self.menu_height(window)), quiet)

    @staticmethod
    def menu_height(window):
        return CLIENT_TOP - window.y

    def window_box(self, window):
        """The screen box of a menu window's client area."""
        return client_box(window.height - self.menu_height(window))

    def assertShows(self, box, expected, what, crop=None):
        """Polls until box (or the part crop of it) shows expected."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            got = grab(box)
            if crop:
                got = got.crop(crop)
            if same(got, expected) or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        self.assertSameImage(got, expected, what)

    def assertChanges(self, box, before, what, crop=None):
        """Polls until box (or the part crop of it) no longer shows before."""
        def changed():
            got = grab(box)
            return not same(got.crop(crop) if crop else got, before)
        try:
            wait_for(changed, what=what)
        except AssertionError:
            self.fail("%s: nothing changed" % what)

    def assertSameImage(self, got, expected, what):
        box = differing_box(got, expected) if got.size == expected.size else "size"
        self.assertTrue(box is None, "%s differs (at %s)" % (what, box))
