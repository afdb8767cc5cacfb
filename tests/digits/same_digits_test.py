# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""razu-calc of a cross build against this machine's, byte for byte.

   same_digits_test.py --native RAZU_CALC --texts SET --how stdin|arguments
                       --separator point|comma|wide [--option OPTION]...
                       [--windows-settings] [--at-once N] --work FOLDER
                       -- [EMULATOR...] TARGET_RAZU_CALC

Both programs are given the same frequency texts (frequency_texts.py), on
standard input or as arguments, with the user's decimal separator set as
the target's users set it; their standard output, standard error and exit
status must be the same bytes. The texts and both sides' outputs stay in
FOLDER.

As arguments, the lines go as many to a run as a Windows command line holds
with room to spare (32767 characters), the outputs of the runs joined and
each run's exit status kept; --at-once runs that many at a time (Node takes
half a second to start a program).

The separators: point, the full stop; comma, the decimal comma of French;
wide, U+066B, two bytes in UTF-8, which falls back to the full stop. On
Linux and in Node they come from the locale; under Wine (--windows-settings)
the comma from the locale too, as Wine takes it, and U+066B from the user's
sDecimal setting, which is removed again after the run. The locales are
UTF-8 ones, so that Wine passes the arguments on as they are.
"""
import argparse
import concurrent.futures
import difflib
import locale
import os
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import frequency_texts  # noqa: E402

LOCALES = {'point': 'C.UTF-8', 'comma': 'fr_FR.UTF-8', 'wide': 'ps_AF.UTF-8'}
WINDOWS_LOCALES = {'point': 'C.UTF-8', 'comma': 'fr_FR.UTF-8', 'wide': 'C.UTF-8'}
INTERNATIONAL = r'HKCU\Control Panel\International'
COMMAND_LINE_ROOM = 24000
ARGUMENTS_PER_RUN = 2000
SKIPPED = 77


def environment(locale):
    return dict(os.environ, LC_ALL=locale)


def chunks(lines):
    """The lines in runs that fit a Windows command line."""
    chunk, size = [], 0
    for line in lines:
        length = len(line.decode('utf-8', 'surrogateescape')) + 3
        if chunk and (size + length > COMMAND_LINE_ROOM or len(chunk) == ARGUMENTS_PER_RUN):
            yield chunk
            chunk, size = [], 0
        chunk.append(line)
        size += length
    if chunk:
        yield chunk


def run(command, env, stdin=subprocess.DEVNULL):
    result = subprocess.run(command, env=env, stdin=stdin, capture_output=True, check=False)
    return result.stdout, result.stderr, f'{result.returncode}\n'.encode()


def outputs(command, how, texts, env, at_once):
    if how == 'stdin':
        with open(texts, 'rb') as stdin:
            return run(command, env, stdin)
    lines = texts.read_bytes().split(b'\n')
    if not lines[-1]:
        lines.pop()
    with concurrent.futures.ThreadPoolExecutor(max_workers=at_once) as pool:
        runs = list(pool.map(lambda chunk: run(command + chunk, env), chunks(lines)))
    return tuple(b''.join(part[stream] for part in runs) for stream in range(3))


def installed(name):
    """Whether this machine has the locale: without it both sides would
    fall back to the full stop alike, and the run would prove nothing of
    the separator it is named for."""
    try:
        locale.setlocale(locale.LC_ALL, name)
        return True
    except locale.Error:
        return False
    finally:
        locale.setlocale(locale.LC_ALL, 'C')


def set_wine_separator(emulator, separator):
    """The user's own sDecimal: U+066B for wide, else none, so that the
    locale's separator holds."""
    env = environment('C.UTF-8')
    subprocess.run(emulator + ['reg', 'delete', INTERNATIONAL, '/v', 'sDecimal', '/f'], env=env,
                   capture_output=True, check=False)
    if separator == 'wide':
        subprocess.run(emulator + ['reg', 'add', INTERNATIONAL, '/v', 'sDecimal', '/d', '\u066b'.encode(), '/f'],
                       env=env, capture_output=True, check=True)


def differences(name, expected, actual):
    """The lines missing or changed on the target, or extra there, and the
    first of them."""
    diff = list(difflib.unified_diff(expected.decode('utf-8', 'replace').splitlines(),
                                     actual.decode('utf-8', 'replace').splitlines(),
                                     'native', 'target', n=0, lineterm=''))
    missing = sum(1 for line in diff if line.startswith('-') and not line.startswith('---'))
    extra = sum(1 for line in diff if line.startswith('+') and not line.startswith('+++'))
    print(f'{name} differs from the native one ({max(missing, extra)} lines):')
    print('\n'.join(diff[:20]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--native', required=True)
    parser.add_argument('--texts', required=True, choices=frequency_texts.SETS)
    parser.add_argument('--how', required=True, choices=['stdin', 'arguments'])
    parser.add_argument('--separator', required=True, choices=LOCALES)
    parser.add_argument('--option', action='append', default=[])
    parser.add_argument('--windows-settings', action='store_true')
    parser.add_argument('--at-once', type=int, default=1)
    parser.add_argument('--work', required=True, type=pathlib.Path)
    parser.add_argument('target', nargs='+')
    arguments = parser.parse_args()

    wanted = LOCALES[arguments.separator]
    if not installed(wanted):
        print(f'skipped: the locale {wanted} is not installed (scripts/setup.sh test generates it)')
        return SKIPPED

    arguments.work.mkdir(parents=True, exist_ok=True)
    texts = arguments.work / f'{arguments.texts}.txt'
    texts.write_bytes(frequency_texts.texts(arguments.texts))
    emulator, target_program = arguments.target[:-1], arguments.target[-1]

    sides = {'native': ([arguments.native], LOCALES, 1)}
    sides['target'] = (arguments.target, WINDOWS_LOCALES if arguments.windows_settings else LOCALES,
                       arguments.at_once)
    results = {}
    for side, (program, locales, at_once) in sides.items():
        command = program + arguments.option
        windows = side == 'target' and arguments.windows_settings
        if windows:
            set_wine_separator(emulator, arguments.separator)
        try:
            results[side] = outputs(command, arguments.how, texts,
                                    environment(locales[arguments.separator]), at_once)
        finally:
            if windows:
                set_wine_separator(emulator, 'point')
        for stream, content in zip(('stdout', 'stderr', 'status'), results[side]):
            (arguments.work / f'{side}.{stream}').write_bytes(content)

    count = len(texts.read_bytes().rstrip(b'\n').split(b'\n'))
    same = True
    for stream, expected, actual in zip(('stdout', 'stderr', 'status'), results['native'], results['target']):
        if expected != actual:
            same = False
            differences(f'{pathlib.Path(target_program).name}: {stream}', expected, actual)
    print(f'{count} texts ({arguments.texts}) {"on standard input" if arguments.how == "stdin" else "as arguments"}, '
          f'separator {arguments.separator}{"".join(" " + option for option in arguments.option)}: '
          f'{"the same" if same else "DIFFERENT"} (outputs in {arguments.work})')
    return 0 if same else 1


if __name__ == '__main__':
    sys.exit(main())
