#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""NOTICES.txt names exactly the Debian packages a form of RAZU holds parts
of, at the versions installed, quotes each package's copyright file whole,
and gives each licence it says it gives in full unchanged.

    notices_test.py NOTICES.txt [--built-from DIR] BUILD_DIR PROGRAM.exe.map...
    notices_test.py NOTICES.txt [--built-from DIR] --from FILE...

With linker maps, what each Windows program holds is read from its map:
the archives the linker took code from into it. With --from, the form holds
parts of the packages that ship the files given (the fonts the web page
serves, the compiler whose run time its module holds). With --built-from,
the form also holds a Debian source package the build unpacked into DIR
and built: NOTICES.txt names it at its version and quotes its
debian/copyright whole.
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


def holdings(argv):
    """{program or None: packages it holds parts of} from the arguments."""
    if argv[2] == "--from":
        return {None: packages_of({os.path.realpath(path) for path in argv[3:]})}
    build_dir, maps = argv[2], argv[3:]
    return {os.path.basename(map_path)[: -len(".map")]: packages_of(linked_files(map_path, build_dir))
            for map_path in maps}


def licence_texts_given(notices):
    """The licences NOTICES.txt says it gives in full, and whether each is whole."""
    given = {}
    for name in re.findall(r"^The licence (\S+), in full$", notices, re.MULTILINE):
        with open(f"/usr/share/common-licenses/{name}", encoding="utf-8") as text:
            given[name] = text.read() in notices
    return given


def built_from(source_dir, notices):
    """What NOTICES.txt lacks of a source package built from source_dir."""
    def field(name):
        return subprocess.run(["dpkg-parsechangelog", "-l", f"{source_dir}/debian/changelog", "-S", name],
                              capture_output=True, text=True, check=True).stdout.strip()
    source, version = field("Source"), field("Version")
    failures = []
    if not re.search(rf"^  Built by RAZU's build from Debian's source package {re.escape(source)} "
                     rf"{re.escape(version)}\.$", notices, re.MULTILINE):
        failures.append(f"NOTICES.txt does not name the source package {source} {version}")
    with open(f"{source_dir}/debian/copyright", encoding="utf-8") as text:
        if text.read() not in notices:
            failures.append(f"NOTICES.txt does not quote the copyright file of {source} whole")
    return failures


def main(argv):
    failures = []
    if len(argv) > 3 and argv[2] == "--built-from":
        built = argv[3]
        argv = argv[:2] + argv[4:]
    else:
        built = None
    if len(argv) < 4:
        sys.exit(__doc__)
    with open(argv[1], encoding="utf-8") as text:
        notices = text.read()
    if built:
        failures += built_from(built, notices)
    stated = listed(notices)
    for program, held in holdings(argv).items():
        named = set(stated.get(program, {})) if program else {p for e in stated.values() for p in e}
        where = program or "the form"
        if held - named:
            failures.append(f"{where} holds parts of {sorted(held - named)}, which NOTICES.txt does not name")
        if named - held:
            failures.append(f"NOTICES.txt names {sorted(named - held)} for {where}, which holds none of it")
    versions = {package: version for entries in stated.values() for package, version in entries.items()}
    for package, version in versions.items():
        installed = installed_version(package)
        if version != installed:
            failures.append(f"NOTICES.txt gives {package} {version}, but {installed} is installed")
        with open(f"/usr/share/doc/{package}/copyright", encoding="utf-8") as text:
            if text.read() not in notices:
                failures.append(f"NOTICES.txt does not quote the copyright file of {package} whole")
    for name, whole in licence_texts_given(notices).items():
        if not whole:
            failures.append(f"NOTICES.txt does not give the licence {name} whole")
    for failure in failures:
        print("notices_test: " + failure, file=sys.stderr)
    if not failures:
        print(f"notices_test: {', '.join(sorted(versions))}: every package named, with its notices")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
