#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""razu-calc --model as a process: with Debian's nec2c, with no engine and
with fake engines named by RAZU_NEC2C that fail or print nonsense; bad
options refused before any engine runs.

    razu_calc_model_test.py RAZU_CALC
"""
import json
import os
import stat
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

RAZU_CALC = None


def script(folder, name, body):
    """An executable shell script in the folder."""
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as text:
        text.write("#!/bin/sh\n" + body)
    os.chmod(path, stat.S_IRWXU)
    return path


# The fake engines: each answers -v as nec2c does, then misbehaves on a deck
# (nec2c is called as PROGRAM -i DECK -o REPORT).
FAKES = {
    "failing": ('echo "GEOMETRY DATA ERROR" >&2; exit 3\n',
                "failed (exit status 3): GEOMETRY DATA ERROR."),
    # nec2c writes its reason at the end of its report.
    "reason_in_report": ('echo "  GEOMETRY DATA ERROR -- SEGMENT 50 LIES IN GROUND PLANE" > "$4"; exit 255\n',
                         "failed (exit status 255): GEOMETRY DATA ERROR -- SEGMENT 50 LIES IN GROUND PLANE."),
    "nonsense": ('echo "all is well" > "$4"; exit 0\n', "report cannot be read"),
    "no_report": ("exit 0\n", "report cannot be read"),
    "zero_figures": ('printf "FREQUENCY : 0 MHz\\n" > "$4"\n', "report cannot be read"),
    "killed": ("kill -9 $$\n", "was ended by signal 9."),
}


class ModelTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.tmp = os.path.join(self.folder.name, "tmp")
        os.mkdir(self.tmp)

    def tearDown(self):
        self.folder.cleanup()

    def run_model(self, *arguments, engine=None, path=None):
        environment = dict(os.environ, TMPDIR=self.tmp, LC_ALL="C")
        environment.pop("RAZU_NEC2C", None)
        if engine is not None:
            environment["RAZU_NEC2C"] = engine
        if path is not None:
            environment["PATH"] = path
        return subprocess.run([RAZU_CALC, "--model", *arguments], env=environment,
                              capture_output=True, text=True, check=False)

    def assert_refused(self, result, message):
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, "")
        self.assertIn(message, result.stderr)
        self.assertEqual(result.stderr.count("\n"), 1, result.stderr)

    def assert_nothing_left(self):
        self.assertEqual(os.listdir(self.tmp), [])

    def fake(self, body):
        return script(self.folder.name, "engine",
                      'if [ "$1" = -v ]; then echo "fake 1.0"; exit 0; fi\n' + body)

    def test_fake_engines(self):
        for name, (body, message) in FAKES.items():
            with self.subTest(name):
                self.assert_refused(self.run_model("7100", engine=self.fake(body)), message)
                self.assert_nothing_left()

    def test_engine_missing(self):
        self.assert_refused(self.run_model("7100", engine=os.path.join(self.folder.name, "none")),
                            "is not installed: install the nec2c package (sudo apt install nec2c)")
        self.assert_refused(self.run_model("7100", path=self.folder.name),
                            "The NEC-2 engine nec2c is not installed: install the nec2c package")

    def test_engine_without_version(self):
        engine = script(self.folder.name, "mute", "exit 0\n")
        self.assert_refused(self.run_model("7100", engine=engine), "does not give its version")

    def test_bad_options_run_no_engine(self):
        marker = os.path.join(self.folder.name, "ran")
        engine = script(self.folder.name, "marker", f'touch "{marker}"; exit 1\n')
        for arguments, message in [
                (["--ground", "clay", "7100"], "--ground is free, poor, average, good or sea"),
                (["--lower-wire-height", "-2", "7100"], "--lower-wire-height takes a number"),
                (["--lower-wire-height", "500", "7100"], "not \"500\""),
                (["--lower-wire-height", "nan", "7100"], "not \"nan\""),
                (["--wire-diameter", "1e999", "7100"], "--wire-diameter takes a number"),
                (["--wire-diameter", "100", "28000", "1000000"], "8 wire radii"),
                (["--format", "csv", "7100"], "--format is text, json or nec"),
                (["--plot"], "--plot needs a value."),
                (["--frequency", "7100"], "Unknown option"),
                (["7100", "7.1"], "''7.1'' n'a pas d'unité"),
                ([], "--model needs a frequency."),
        ]:
            with self.subTest(arguments=arguments):
                self.assert_refused(self.run_model(*arguments, engine=engine), message)
                self.assertFalse(os.path.exists(marker))

    def test_json(self):
        result = self.run_model("--ground", "good", "--lower-wire-height", "1.5", "--format", "json",
                                "7100", "3.6MHz")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        self.assert_nothing_left()
        lines = result.stdout.splitlines()
        self.assertEqual(len(lines), 2)
        for line, khz in zip(lines, [7100, 3600]):
            model = json.loads(line)
            self.assertEqual(model["frequency_khz"], khz)
            self.assertEqual(model["ground"],
                             {"name": "good", "relative_permittivity": 20, "conductivity_s_per_m": 0.03})
            self.assertEqual(model["wire_diameter_mm"], 2)
            self.assertEqual(model["lower_wire_height_m"], 1.5)
            # The spacing is 0.15 wavelength of 300 m x MHz.
            self.assertAlmostEqual(model["fed_wire_height_m"], 1.5 + 45 / (khz / 1000), delta=0.006)
            self.assertTrue(model["engine"].startswith("nec2c "))
            for block in ("with_lower_wire", "without_lower_wire"):
                figures = model[block]
                resistance, reactance = figures["feed_ohms"]
                self.assertGreater(resistance, 10)
                self.assertIsInstance(reactance, int)
                self.assertGreaterEqual(figures["swr_50"], 1)
                self.assertGreater(figures["resonance_khz"], khz)
                self.assertGreater(figures["resonance_ohms"], 10)
                low, high = figures["swr2_band_khz"]
                self.assertLess(low, figures["resonance_khz"])
                self.assertGreater(high, figures["resonance_khz"])
                self.assertEqual(sorted(figures["gain_dbi"]),
                                 ["across_30", "across_45", "along_30", "along_45", "zenith"])
                gains = figures["gain_dbi"]
                # A horizontal wire radiates less along itself than across.
                self.assertLess(gains["along_30"], gains["across_30"])

    def test_text_says_what_was_assumed(self):
        result = self.run_model("--ground", "sea", "14200")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Model at 14200 kHz over sea ground (relative permittivity 80, conductivity 5.000 S/m)",
                      result.stdout)
        self.assertIn("Assumed: bare copper wire, flat uniform ground (Sommerfeld-Norton)", result.stdout)
        self.assertIn("computed by nec2c ", result.stdout)

    def test_plot(self):
        plot = os.path.join(self.folder.name, "model.svg")
        result = self.run_model("--lower-wire-height", "2", "--plot", plot, "7100")
        self.assertEqual(result.returncode, 0, result.stderr)
        svg = "{http://www.w3.org/2000/svg}"
        root = ElementTree.parse(plot).getroot()
        self.assertEqual(root.get("role"), "img")
        self.assertEqual(root.find(svg + "title").text, "RAZU's antenna modelled at 7100 kHz")
        description = root.find(svg + "desc").text
        self.assertIn("With the lower wire: feed 48 - j35 ohms", description)
        # Four pattern curves and two SWR curves.
        self.assertEqual(len(root.findall(f".//{svg}polyline")), 6)
        # The figures as text, as razu-calc writes them.
        lines = ["".join(span.itertext()) for span in root.iter(svg + "tspan")]
        self.assertEqual(lines, result.stdout.splitlines())

    def test_plot_not_written(self):
        plot = os.path.join(self.folder.name, "no such folder", "model.svg")
        self.assert_refused(self.run_model("--plot", plot, "7100"), "Cannot write the plot to")

    def test_nec_decks_run(self):
        result = self.run_model("--format", "nec", "--ground", "poor", "10125",
                                engine=os.path.join(self.folder.name, "none"))
        self.assertEqual(result.returncode, 0, result.stderr)
        decks = [deck + "EN\n" for deck in result.stdout.split("EN\n")[:-1]]
        self.assertEqual(len(decks), 2)
        self.assertIn("GW 2 ", decks[0])
        self.assertNotIn("GW 2 ", decks[1])
        for deck in decks:
            path = os.path.join(self.folder.name, "deck.nec")
            with open(path, "w", encoding="ascii") as text:
                text.write(deck)
            run = subprocess.run(["nec2c", "-i", path, "-o", path + ".out"],
                                 capture_output=True, text=True, check=False)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            with open(path + ".out", encoding="ascii") as report:
                self.assertEqual(report.read().count("ANTENNA INPUT PARAMETERS"), 14)


def main():
    global RAZU_CALC
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    RAZU_CALC = sys.argv.pop()
    unittest.main(verbosity=2)


if __name__ == "__main__":
    main()
