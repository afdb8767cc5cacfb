#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""What each folder of the program may include, as ARCHITECTURE.md's table
"What may include what" says: the calculation and the core know no toolkit
and no platform, each front end builds on them and knows no other front
end, and only the program entries and tools reach into a front end. The
folders each folder may include are read from the table itself, so that
the document and the rule checked are one.

    include_rules_test.py SOURCE_DIR
"""
import os
import re
import sys

# The folders the table must give a row.
FOLDERS = ["calc", "core", "model", "window", "win32", "web", "app", "tools", "resources"]


def may_include(source_dir):
    """{folder: {project folders whose headers it may include}}, from the table."""
    with open(os.path.join(source_dir, "ARCHITECTURE.md"), encoding="utf-8") as text:
        document = text.read()
    section = document.split("### What may include what", 1)[-1].split("\n#", 1)[0]
    rules = {}
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        folder = re.fullmatch(r"`(\w+)/`", cells[0])
        if folder and len(cells) == 2:
            rules[folder.group(1)] = set(re.findall(r"`(\w+)/`", cells[1]))
    return rules


# Headers of the system and of libraries that the calculation, the core and
# the front ends may include beyond the C++ standard library's (whose
# headers are lower-case names without an extension); a pattern with a file
# name is for that file alone. The program entries and the tools that run at
# build time are free.
MAY_INCLUDE_SYSTEM = {
    "calc": [r"boost/.*",
             # the user's decimal separator, from each platform
             r"regional_settings\.cpp:(windows|emscripten|langinfo|locale)\.h"],
    "core": [r"png_image\.cpp:zlib\.h"],
    # The engine's child process, in the one platform file.
    "model": [r"engine_posix\.cpp:(spawn|unistd|fcntl)\.h", r"engine_posix\.cpp:sys/wait\.h"],
    # Each front end has its own toolkit: Qt and CUPS, the Windows API,
    # Emscripten. None names another's.
    "window": [r"Q\w+", r"cups/cups\.h", r"unistd\.h", r"sys/socket\.h"],
    "win32": [r"(windows|commctrl|winspool|uxtheme|shlwapi|oleacc)\.h"],
    # The web module may also read its allocator's figures (the long
    # session's test watches them).
    "web": [r"emscripten\.h", r"razu_web\.cpp:malloc\.h"],
}

STANDARD = re.compile(r"[a-z_]+")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def headers_by_name(source_dir):
    """{file name: {folders holding a file of that name}} for the program's folders."""
    names = {}
    for folder in FOLDERS + ["version"]:
        for name in os.listdir(os.path.join(source_dir, folder)):
            header = name[: -len(".in")] if name.endswith(".h.in") else name
            names.setdefault(header, set()).add(folder)
    return names


def broken_rules(source_dir):
    rules = may_include(source_dir)
    for folder in FOLDERS:
        if folder not in rules:
            yield f"ARCHITECTURE.md's table gives no row to {folder}/"
    names = headers_by_name(source_dir)
    for folder, allowed in rules.items():
        system_rules = MAY_INCLUDE_SYSTEM.get(folder)
        for name in sorted(os.listdir(os.path.join(source_dir, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(source_dir, folder, name), encoding="utf-8") as text:
                includes = INCLUDE.findall(text.read())
            for kind, header in includes:
                where = f"{folder}/{name} includes " + (f'"{header}"' if kind == '"' else f"<{header}>")
                if kind == '"':
                    holders = names.get(header, set())
                    if not holders:
                        yield f"{where}, which no folder of the program holds"
                    elif not holders & allowed:
                        folders = ", ".join(holder + "/" for holder in sorted(holders))
                        yield f"{where}, from {folders}, which {folder}/ may not include"
                elif system_rules is not None and not STANDARD.fullmatch(header) and not any(
                        re.fullmatch(rule, f"{name}:{header}") or re.fullmatch(rule, header)
                        for rule in system_rules):
                    yield f"{where}, which {folder}/ may not include"


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    broken = list(broken_rules(argv[1]))
    for rule in broken:
        print("include_rules: " + rule, file=sys.stderr)
    if not broken:
        print(f"include_rules: {', '.join(FOLDERS)} include only what they may")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
