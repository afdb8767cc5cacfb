#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""CMakePresets.json gives each build a folder of its own and a command of
its own: no two configure presets build in the same folder (one would
switch the other's options there, BUILD_TESTING among them), every
configure preset has a build preset of its name, and a workflow preset of
its name that configures it, builds it and runs its test preset when it
has one that needs nothing started first. A preset's folder is found as
CMake finds it, through the presets it inherits.

    presets_test.py SOURCE_DIR
"""
import json
import os
import sys

# Test presets that need a session started by their script first, so that
# their workflow stops at the build (the Windows tests need Wine's).
NEEDS_A_SESSION = {"windows"}


def binary_dir(name, presets, source_dir):
    """The folder a configure preset builds in, or None if none says. Its
    macros expand with the preset's own name, not the one that wrote it."""
    folder = binary_dir_template(name, presets)
    if folder is None:
        return None
    return os.path.normpath(folder.replace("${presetName}", name).replace("${sourceDir}", source_dir))


def binary_dir_template(name, presets):
    """The binaryDir a preset gives or inherits, as written."""
    preset = presets[name]
    if "binaryDir" in preset:
        return preset["binaryDir"]
    parents = preset.get("inherits", [])
    if isinstance(parents, str):
        parents = [parents]
    for parent in parents:
        folder = binary_dir_template(parent, presets)
        if folder is not None:
            return folder
    return None


def problems(source_dir):
    with open(os.path.join(source_dir, "CMakePresets.json"), encoding="utf-8") as text:
        document = json.load(text)
    configure = {preset["name"]: preset for preset in document["configurePresets"]}
    visible = [name for name, preset in configure.items() if not preset.get("hidden")]
    builds = {preset["name"]: preset for preset in document.get("buildPresets", [])}
    tests = {preset["name"]: preset for preset in document.get("testPresets", [])
             if not preset.get("hidden")}
    workflows = {preset["name"]: preset for preset in document.get("workflowPresets", [])}
    found = []

    folders = {}
    for name in visible:
        folder = binary_dir(name, configure, source_dir)
        if folder is None:
            found.append(f"configure preset {name}: no binaryDir")
        elif folder in folders:
            found.append(f"configure presets {folders[folder]} and {name} share the folder "
                         f"{os.path.relpath(folder, source_dir)}/")
        else:
            folders[folder] = name

    for name in visible:
        if builds.get(name, {}).get("configurePreset") != name:
            found.append(f"configure preset {name}: no build preset of its name that builds it")
        expected = [{"type": "configure", "name": name}, {"type": "build", "name": name}]
        if name in tests and name not in NEEDS_A_SESSION:
            expected.append({"type": "test", "name": name})
        steps = workflows.get(name, {}).get("steps")
        if steps != expected:
            found.append(f"workflow preset {name}: steps {steps}, expected {expected}")
    for name, preset in tests.items():
        if preset.get("configurePreset") != name:
            found.append(f"test preset {name}: tests {preset.get('configurePreset')}, not the preset of its name")
    return found


def main():
    source_dir = os.path.abspath(sys.argv[1])
    found = problems(source_dir)
    for problem in found:
        print(f"FAIL: {problem}")
    if found:
        return 1
    print("presets: each configure preset has a folder, a build and a workflow of its own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
