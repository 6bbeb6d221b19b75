"""The tests' eyes: one long-lived process that answers, line by line on standard input,
what a person would see of the programs under test (those named on its command line).

  texts            every object the accessibility bus knows of the programs, one line
                   each: window caption, role, 1 if showing else 0, what it shows (its
                   accessible name; for a text box or drop-down list: its text), its
                   accessible name, 1 if it has the keyboard focus else 0,
                   tab-separated; then a line holding only END
  events           what a screen reader was told since the last ask: one line per
                   event of the programs' showing and text changes, each as event
                   type, role, accessible name, detail, tab-separated; then END. The
                   first ask starts the listening, as a screen reader starting would.
  pixel W X Y      "R G B" of the point X, Y of window W, or an empty line when the
                   window cannot be read (not mapped)
  where CAPTION\tNAME
                   "LEFT TOP WIDTH HEIGHT" of the showing object named NAME in the
                   window with that caption, as the program tells it: on the screen,
                   or where the program cannot know where its window lies (Wayland)
                   in the window (a person finds it by looking, and points at it);
                   "none" when no such object shows
  press CAPTION\tNAME
                   does the first action (a button's press) of the showing object
                   named NAME in the window with that caption, as assistive
                   technology does where there is no keyboard or mouse; answers
                   "pressed", or "none" when no such object shows

A request that cannot be answered (the bus fails, or a bug here) is answered with one
line "FAILED" and the reason, in place of the answer: never with an empty answer, which
a wait for something to go would take for success.

Living on is what makes it fast: the accessibility bindings take longer to load than
a question takes to answer.
"""

import ctypes
import sys
import traceback

import pyatspi
from gi.repository import Atspi, GLib

END = "END"

# The entries of the drop-down list are not texts the tests look for, and walking all
# 39 of them would make every look several times slower.
SKIPPED_ROLES = {pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM}
# Controls whose content is their text rather than their name.
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX}
# What a screen reader hears of a control appearing or its text changing.
HEARD_EVENTS = ["object:state-changed:showing", "object:text-changed:insert"]


def one_line(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def walk(node, caption, out):
    try:
        role = node.getRole()
        state = node.getState()
        showing = state.contains(pyatspi.STATE_SHOWING)
        focused = state.contains(pyatspi.STATE_FOCUSED)
        name = node.name
        content = name
        if role in TEXT_ROLES:
            try:
                content = node.queryText().getText(0, -1)
            except NotImplementedError:  # a drop-down list that only shows its choice: its name
                pass
        out.append("\t".join([one_line(caption), Atspi.role_get_name(role), "1" if showing else "0",
                               one_line(content), one_line(name), "1" if focused else "0"]))
        # Nothing inside a hidden control shows, and every call here is a round trip.
        if role in SKIPPED_ROLES or not showing:
            return
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.Error:  # the object went away while we looked: it is simply not there
        return
    for child in children:
        if child is not None:
            walk(child, caption, out)


def windows(programs):
    desktop = pyatspi.Registry.getDesktop(0)
    # What the bindings remember may be older than the screen; ask afresh every time.
    desktop.clear_cache()
    for app in desktop:
        try:
            if app is None or app.name not in programs:
                continue
        except GLib.Error:  # another program that went away while we looked
            continue
        for window in app:
            if window is not None:
                yield window


def showing_named(programs, caption, name):
    for window in windows(programs):
        if window.name != caption:
            continue
        found = pyatspi.findDescendant(
            window, lambda node: node.name == name and node.getState().contains(pyatspi.STATE_SHOWING))
        if found is not None:
            return found
    return None


def press(programs, caption, name):
    found = showing_named(programs, caption, name)
    if found is None:
        return "none"
    found.queryAction().doAction(0)
    return "pressed"


def where(programs, caption, name):
    found = showing_named(programs, caption, name)
    if found is None:
        return "none"
    # Qt moves only the corner of a box into window coordinates, not its size; on the
    # screen it is whole.
    box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return "%d %d %d %d" % (box.x, box.y, box.width, box.height)


def texts(programs):
    out = []
    for window in windows(programs):
        walk(window, window.name, out)
    return out


class Ears:
    """Keeps the events of the program that a screen reader would be told of. The program
    sends only the kinds of events somebody listens for, and while anybody listens, its
    keys go by way of the accessibility bus."""

    def __init__(self, programs):
        self._programs = programs
        self._heard = []
        self._listener = Atspi.EventListener.new(self._hear)
        for event_type in HEARD_EVENTS:
            self._listener.register(event_type)

    def _hear(self, event):
        try:
            source = event.source
            # A name the bindings remember may be older than the event.
            source.clear_cache()
            if source.get_application().get_name() not in self._programs:
                return
            detail = event.any_data if event.type.startswith("object:text-changed") else event.detail1
            self._heard.append("\t".join([event.type, source.get_role_name(), one_line(source.get_name()),
                                          one_line(str(detail))]))
        except GLib.Error:  # the object went away before we looked at it
            pass

    def since_last_ask(self):
        # The events wait in the main context until it runs.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        heard, self._heard = self._heard, []
        return heard


class Screen:
    """Reads pixels straight from the X server through libX11."""

    ZPIXMAP = 2
    ALL_PLANES = 0xFFFFFFFF

    def __init__(self):
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XGetImage.restype = ctypes.c_void_p
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XGetPixel.restype = ctypes.c_ulong
        x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        # A window that is gone or unmapped is an answer ("nothing there"), not a reason
        # for Xlib to end this process.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self._ignore_errors = handler_type(lambda display, event: 0)
        x11.XSetErrorHandler(self._ignore_errors)
        self._x11 = x11
        self._display = x11.XOpenDisplay(None)
        if not self._display:
            sys.exit("eyes: cannot open the display")

    def pixel(self, window, x, y):
        image = self._x11.XGetImage(self._display, window, x, y, 1, 1, self.ALL_PLANES, self.ZPIXMAP)
        if not image:
            return ""
        value = self._x11.XGetPixel(image, 0, 0)
        # The 24-bit true-colour visual of the tests' X server: 0x00RRGGBB.
        self._x11.XDestroyImage(image)
        return "%d %d %d" % ((value >> 16) & 255, (value >> 8) & 255, value & 255)


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: eyes.py PROGRAM-NAME...")
    programs = set(sys.argv[1:])
    screen = Screen()
    ears = None
    for request in sys.stdin:
        words = request.split()
        try:
            if words == ["texts"]:
                answer = texts(programs) + [END]
            elif words == ["events"]:
                if ears is None:
                    ears = Ears(programs)
                answer = ears.since_last_ask() + [END]
            elif words and words[0] in ("press", "where") and request.count("\t") == 1:
                caption, name = request[len(words[0]) + 1:].rstrip("\n").split("\t")
                answer = [(press if words[0] == "press" else where)(programs, caption, name)]
            elif len(words) == 4 and words[0] == "pixel":
                answer = [screen.pixel(int(words[1], 0), int(words[2]), int(words[3]))]
            else:
                raise ValueError("unknown request: " + request.strip())
        except Exception as error:  # told to the test, which fails on it, and kept in the log
            traceback.print_exc(file=sys.stderr)
            answer = ["FAILED " + one_line("%s: %s" % (type(error).__name__, error))]
        print("\n".join(answer), flush=True)


main()
