#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""A program's windows read as a screen reader reads them, through the
accessibility bus (AT-SPI) of the session:

    accessible_window.py list PID
        one line per object of the program's windows, depth first:
        role, name, description and text, separated by tabs
    accessible_window.py centre PID ROLE NAME
        the screen position of the centre of the first object of that role
        and name, as "x y" (for xdotool to click there)

It fails when the program has not (yet) appeared on the bus.
"""
import sys

import pyatspi


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.get_process_id() == pid:
            return application
    sys.exit(f"accessible_window: no program {pid} on the accessibility bus")


def objects(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from objects(child)


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, -1)


def one_line(value):
    return (value or "").replace("\t", " ").replace("\n", " ")


def main(argv):
    if len(argv) < 3 or (argv[1], len(argv)) not in (("list", 3), ("centre", 5)):
        sys.exit(__doc__)
    application = program(int(argv[2]))
    if argv[1] == "list":
        for accessible in objects(application):
            print("\t".join(one_line(value) for value in (
                accessible.getRoleName(), accessible.name, accessible.description,
                text_of(accessible))))
        return
    role, name = argv[3], argv[4]
    for accessible in objects(application):
        if accessible.getRoleName() == role and accessible.name == name:
            extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(extents.x + extents.width // 2, extents.y + extents.height // 2)
            return
    sys.exit(f"accessible_window: no {role} named {name!r}")


if __name__ == "__main__":
    main(sys.argv)
