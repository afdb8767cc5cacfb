#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""Runs one deck through Debian's nec2c and through the engine RAZU builds,
and holds the engine's report to the same figures, digit for digit as
printed: the impedance at each source and the gains at zenith.

  same_figures.py DECK REFERENCE_NEC2C ENGINE_COMMAND...

ENGINE_COMMAND is how the engine is started (under Wine, or through
nec2c-node.js in Node); both get nec2c's own arguments, -i DECK -o REPORT,
with short names in a folder of their own, as nec2c takes names of at most
75 characters.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile


def report_of(command, deck):
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(deck, pathlib.Path(folder) / 'deck.nec')
        run = subprocess.run(command + ['-i', 'deck.nec', '-o', 'report.txt'], cwd=folder,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            sys.exit(f'{command} ended with status {run.returncode}:\n{run.stdout}{run.stderr}')
        return (pathlib.Path(folder) / 'report.txt').read_text(encoding='latin-1')


def is_number(text):
    try:
        float(text)
        return True
    except ValueError:
        return False


def rows_after(lines, title):
    """The rows of the table titled title: its lines from the first that
    starts with a number, after the headings, up to the first empty one."""
    for index, line in enumerate(lines):
        if title in line:
            rows = []
            for row in lines[index + 1:]:
                if rows and not row.strip():
                    break
                if rows or (row.split() and is_number(row.split()[0])):
                    rows.append(row.split())
            return rows
    return []


def figures(report):
    lines = report.splitlines()
    found = {}
    # TAG SEG, voltage, current, impedance (real, imaginary), ...
    for row in rows_after(lines, 'ANTENNA INPUT PARAMETERS'):
        found[f'impedance at tag {row[0]} segment {row[1]}'] = (row[6], row[7])
    # THETA PHI, vertical, horizontal and total gain (dB), ...
    for row in rows_after(lines, 'RADIATION PATTERNS'):
        if float(row[0]) == 0.0:
            found[f'gains (vertical, horizontal, total) at zenith, phi {row[1]}'] = tuple(row[2:5])
    return found


def main(argv):
    deck, reference, engine = argv[1], [argv[2]], argv[3:]
    expected = figures(report_of(reference, deck))
    got = figures(report_of(engine, deck))
    if not any(name.startswith('impedance') for name in expected) or \
            not any(name.startswith('gains') for name in expected):
        sys.exit(f"Debian's nec2c's report has no source impedance or no zenith gain: {expected}")
    failed = False
    for name, figure in expected.items():
        print(f"{name}: Debian's nec2c {' '.join(figure)}, the engine {' '.join(got.get(name, ('(none)',)))}")
        failed |= got.get(name) != figure
    if set(got) != set(expected):
        print(f"figures only one report has: {sorted(set(got) ^ set(expected))}")
        failed = True
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
