#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""No front end reaches a component by its name: the names of the window's
description (core/form_description.h) appear in no string of the code of
window/, win32/ and web/, nor as a property in the page's script, nor as an
id in its style sheet; the front ends reach the components by their roles
(the page's elements by data-role). A misspelt name would fail only at run
time.

    component_names_test.py SOURCE_DIR
"""
import os
import re
import sys

FRONT_ENDS = ["window", "win32", "web"]
CODE = (".h", ".cpp", ".js", ".css")
NAME = re.compile(r'\.name = "(\w+)"')


def component_names(source_dir):
    with open(os.path.join(source_dir, "core", "form_description.h"), encoding="utf-8") as text:
        return NAME.findall(text.read())


def named_components(source_dir, names):
    alternatives = "|".join(map(re.escape, names))
    literal = re.compile(r"""(["'])(%s)\1""" % alternatives)
    # elements.EditFr in a script
    script_property = re.compile(r"""()\.(%s)\b""" % alternatives)
    # #EditFr in a style sheet
    id_selector = re.compile(r"""()#(%s)\b""" % alternatives)
    patterns_of = {".js": [literal, script_property], ".css": [literal, id_selector]}
    for front_end in FRONT_ENDS:
        for folder, _, files in os.walk(os.path.join(source_dir, front_end)):
            for name in sorted(files):
                if not name.endswith(CODE):
                    continue
                path = os.path.join(folder, name)
                patterns = patterns_of.get(os.path.splitext(name)[1], [literal])
                with open(path, encoding="utf-8") as text:
                    for number, line in enumerate(text, 1):
                        for match in (m for pattern in patterns for m in pattern.finditer(line)):
                            where = os.path.relpath(path, source_dir)
                            yield f"{where}:{number} names the component {match.group(2)}"


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    names = component_names(argv[1])
    if len(names) < 9:
        print(f"component_names: only {len(names)} names read from the description", file=sys.stderr)
        return 1
    found = list(named_components(argv[1], names))
    for where in found:
        print("component_names: " + where, file=sys.stderr)
    if not found:
        print(f"component_names: {', '.join(FRONT_ENDS)} name none of {len(names)} names")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
