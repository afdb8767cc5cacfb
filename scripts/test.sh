#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
# Installs what building, running and testing razu need, builds it and runs
# every test, job after job; any failure stops it. Each job can be run
# alone; those after the web page need the ones they name before them.
#
#   bash scripts/test.sh        (as root on Debian 12)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
started=$SECONDS
job() { # title, command...: one job, timed
    local title=$1 job_started=$SECONDS
    shift
    echo "==== $title"
    "$@"
    echo "==== $title: done in $((SECONDS - job_started)) s"
}

# The native suite: the whole CTest suite of build-native/, headless.
native_suite() { bash scripts/setup.sh test && cmake --workflow --preset native; }
# The same again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# window and print tests included: memory errors of the window show here.
sanitizers() { cmake --workflow --preset sanitize; }

job "native suite" native_suite
job "sanitizers" sanitizers
# The web page: the core's tests and razu-calc's digits in Node, the page
# in Chromium; its site is the one the release test compares.
job "web page" bash scripts/web.sh test
# This machine's Debian package, built in a git clone with its tests as a
# packager builds it, then tested installed by autopkgtest.
job "native package" bash scripts/native-package-test.sh
# The ARM packages, their tests (razu-calc's digits among them) under qemu.
job "ARM packages" bash scripts/arm-packages.sh
# The ARM packages installed and used in throw-away roots of their own.
job "ARM roots" bash scripts/arm-roots-test.sh
# Windows: its tests (razu-calc's digits among them) and its printing, under
# one Wine session.
job "Windows" bash scripts/windows-test.sh
# A release made in another clone gives the same bytes as the builds above;
# one signed with throw-away keys verifies.
job "reproducibility" bash scripts/release-test.sh
echo "test: every job passed in $((SECONDS - started)) s"
