#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""What a test needs of a top-level window on an X display with no window
manager, from the outside:

    x_window.py grab WINDOW FILE   its pixels, as the X server holds them
    x_window.py close WINDOW       asks it to close, as a window manager's
                                   close button does (WM_DELETE_WINDOW)

WINDOW is the window's id in decimal, as xdotool prints it; the display is
$DISPLAY.
"""
import sys

from Xlib import X, display
from Xlib.protocol import event


def grab(screen, window, path):
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
    with open(path, "wb") as out:
        out.write(b"%dx%d\n" % (geometry.width, geometry.height))
        out.write(image.data)


def close(screen, window):
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    if delete not in (window.get_wm_protocols() or []):
        sys.exit("x_window: the window does not take WM_DELETE_WINDOW")
    message = event.ClientMessage(window=window, client_type=protocols,
                                  data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    screen.sync()


def main(argv):
    if len(argv) < 3 or (argv[1], len(argv)) not in (("grab", 4), ("close", 3)):
        sys.exit(__doc__)
    screen = display.Display()
    window = screen.create_resource_object("window", int(argv[2]))
    if argv[1] == "grab":
        grab(screen, window, argv[3])
    else:
        close(screen, window)
    screen.close()


if __name__ == "__main__":
    main(sys.argv)
