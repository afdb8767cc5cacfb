#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""NOTICES.txt names, for each Windows program, exactly the Debian packages
whose archives the linker took code from into it (its linker map), at the
versions installed, and quotes each package's copyright file whole.

    notices_test.py NOTICES.txt BUILD_DIR PROGRAM.exe.map...
"""
import os
import re
import subprocess
import sys


def linked_files(map_path, build_dir):
    """The archives and objects from outside the build that the link used."""
    files = set()
    with open(map_path, encoding="utf-8", errors="replace") as text:
        in_members = False
        for line in text:
            if line.startswith("Archive member included"):
                in_members = True
            elif line.startswith(("Discarded input sections", "Memory Configuration")):
                in_members = False
            member = re.match(r"(\S+\.a)\(", line) if in_members else None
            loaded = re.match(r"LOAD (\S+\.o)$", line.rstrip("\n"))
            for match in (member, loaded):
                if match:
                    path = os.path.realpath(os.path.join(build_dir, match.group(1)))
                    if not path.startswith(os.path.realpath(build_dir) + os.sep):
                        files.add(path)
    return files


def packages_of(paths):
    """The Debian package shipping each file, asked of dpkg at once."""
    owners = subprocess.run(["dpkg", "-S", *sorted(paths)], capture_output=True, text=True)
    shipped = {}
    for line in owners.stdout.splitlines():
        if line.startswith("diversion "):
            continue
        packages, path = line.rsplit(": ", 1)
        shipped[path] = {package.split(":")[0] for package in packages.split(", ")}
    for path in paths - shipped.keys():
        sys.exit(f"notices_test: no Debian package ships {path}")
    return set().union(*shipped.values())


def installed_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                          capture_output=True, text=True, check=True).stdout


def listed(notices):
    """{program: {package: version}} from the entries at the top."""
    programs = {}
    for where, package, version in re.findall(
            r"^- .*: in (.+)\.\n  Debian package (\S+) ([^,\s]+),", notices, re.MULTILINE):
        for program in where.split(" and "):
            programs.setdefault(program, {})[package] = version
    return programs


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    notices_path, build_dir, maps = argv[1], argv[2], argv[3:]
    with open(notices_path, encoding="utf-8") as text:
        notices = text.read()
    stated = listed(notices)
    failures = []
    for map_path in maps:
        program = os.path.basename(map_path)[: -len(".map")]
        linked = packages_of(linked_files(map_path, build_dir))
        named = set(stated.get(program, {}))
        if linked - named:
            failures.append(f"{program} holds code of {sorted(linked - named)}, "
                            "which NOTICES.txt does not name for it")
        if named - linked:
            failures.append(f"NOTICES.txt names {sorted(named - linked)} for {program}, which holds none of it")
    versions = {package: version for entries in stated.values() for package, version in entries.items()}
    for package, version in versions.items():
        installed = installed_version(package)
        if version != installed:
            failures.append(f"NOTICES.txt gives {package} {version}, but {installed} is installed")
        with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8") as text:
            if text.read() not in notices:
                failures.append(f"NOTICES.txt does not quote the copyright file of {package} whole")
    for failure in failures:
        print("notices_test: " + failure, file=sys.stderr)
    if not failures:
        print(f"notices_test: {', '.join(sorted(stated))}: every library named, with its notices")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
