# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The RAZU developers
"""The frequency texts razu-calc is given on every target, by set.

   range       every frequency from -100000 to 100000 kHz
   random      5000 random 32-bit frequencies from a fixed seed, some also in
               the hexadecimal forms, in MHz or in kHz
   boundaries  powers of two and ten either side, with each sign
   forms       every text of the table of cases (tests/cases/cases.json), the
               hexadecimal, unit and error forms, and texts a shell or a
               command line could mistake for something else
   all         the four above, one after the other
   bytes       bytes a command line cannot carry (standard input only)

Each set is a text of lines, as bytes; run alone, this writes each set to
a file of its name in the folder given:

   python3 frequency_texts.py FOLDER
"""
import json
import pathlib
import sys

CASE_TABLE = pathlib.Path(__file__).resolve().parent.parent / 'cases' / 'cases.json'


def lines(texts):
    return b''.join(text.encode() + b'\n' for text in texts)


def frequency_range():
    return lines(str(value) for value in range(-100000, 100001))


def random_frequencies():
    # Two steps of a 32-bit linear congruential generator give the high and
    # low halves. Every fifth value is also written in one of the
    # hexadecimal forms, and every fifth in MHz or kHz.
    state = 20261215
    texts = []

    def step():
        nonlocal state
        state = (state * 1103515245 + 12345) & 0xFFFFFFFF
        return state >> 16

    for i in range(5000):
        value = (step() << 16) | step()
        signed = value - 0x100000000 if value >= 0x80000000 else value
        sign, magnitude = ('-' if signed < 0 else ''), abs(signed)
        whole, thousandths = divmod(magnitude, 1000)
        texts.append(str(signed))
        extra = {
            0: f'${value:X}',
            2: f'{sign}{whole}.{thousandths:03d}MHz',
            5: f'0x{value:08x}',
            7: f'{sign}{whole},{thousandths:03d}mhz',
            10: f'-x{value:X}',
            12: f'{signed}kHz',
            15: f' +X{value:x}',
            17: f'{sign}{whole}.{thousandths:03d}5MHz',
        }.get(i % 20)
        if extra is not None:
            texts.append(extra)
    return lines(texts)


def boundaries():
    texts = []
    for k in range(33):
        p = 1 << k
        texts += [str(p), str(p - 1), str(p + 1), f'-{p}', f'-{p - 1}', f'-{p + 1}',
                  f'${p:X}', f'${p - 1:X}']
    for k in range(12):
        p = 10 ** k
        texts += [str(p), f'-{p}', f'{p}0', f'0{p}']
    return lines(texts)


def table_texts():
    """The texts of the table of cases that every suite reads: what the
    windows compute, leave alone or refuse, razu-calc gives the same on
    every target."""
    table = json.loads(CASE_TABLE.read_text(encoding='utf-8'))
    texts = [row['text'] for section in ('calcul', 'no_change', 'bad_text') for row in table[section]]
    if len(texts) < 3:
        sys.exit(f'frequency_texts: {CASE_TABLE} holds no cases')
    # A line break would cut a text in two lines of its own.
    return [text for text in texts if '\n' not in text and '\r' not in text]


def forms():
    long_digits = '7' * 300
    return lines(table_texts() + [
        '   +7100', '007100', '96', '-2850000', '000000000000002147483647',
        '0X1BBC', 'X1bBc', '-$1BBC', ' +0x1BBC',
        '$7FFFFFFF', '$80000000', '-$80000000', '$00000000000FFFFFFFF',
        '- 7100', '-', '+', '$', 'x', 'X', '0x', '-$', '+-1',
        '--1',
        '\t7100', '7100\t', '1e3', '-2147483649', '21474836470', '99999999999',
        '$123456789', '0x1G', '$ 1', '0 x1', '$-1', '7100 kHz',
        '٧١٠٠', 'é7100', '7100é', 'entière', '"7100"', '"', 'a"b', 'back\\slash', '\\"', 'a\\\\"b',
        "it's",
        '*', '*.txt', '%PATH%', '$(echo 1)', '`1`', '7100;3600', '7100&3600', '7100|3600', '^7100',
        '7100 3600', '"7100 3600"', '71\r00', long_digits, '0x' + long_digits,
        '7.1MHz', '7,1MHz', '7100kHz', '7.1mhz', '7100KHZ', '3.6MHz', '7.1000MHz', '7100.0kHz',
        ' 7.1MHz', '+7.1MHz', '-7,1MHz',
        '0MHz', '-0,000mhz', '0.001MHz', '2147483.647MHz', '-2147483.648MHz', '2147483647kHz',
        '-2147483648kHz',
        '7.1005MHz', '7100.5kHz', '2147483.648MHz', '-2147483.649MHz', '2147483648kHz',
        long_digits + 'MHz',
        '7.1', '7,1', '7100Hz', '7.1GHz', '7100 hz', '7100k', '7100 kHz', '7.1 MHz', '7.1MHz ', 'MHz',
        'kHz', '.5MHz', '7.MHz',
        '7.1.2MHz', '$1BBCkHz', '0x1BBCMHz', '1e3kHz', 'ｋHz',
    ])


def bytes_only_standard_input_carries():
    # A NUL byte, bytes that are not UTF-8, a Ctrl-Z (the end of text-mode
    # input on Windows), CRLF line ends and a last line without one.
    return b'71\x0000\n\xff\xfe\n7100\x1a\n\x1a\n3600\r\n\r\n7100\r\r\n\r7100\n8000'


SETS = {
    'range': frequency_range,
    'random': random_frequencies,
    'boundaries': boundaries,
    'forms': forms,
    'all': lambda: frequency_range() + random_frequencies() + boundaries() + forms(),
    'bytes': bytes_only_standard_input_carries,
}


def texts(name):
    return SETS[name]()


if __name__ == '__main__':
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name in SETS:
        (folder / f'{name}.txt').write_bytes(texts(name))
