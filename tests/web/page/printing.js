// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The print to PDF: one page, the window's picture read back at 960 dots
// per inch by pdftoppm, at the printable origin and at its size.
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const {form, componentRects, differingPixels} = require('./helpers.js');

// A binary PPM (P6) file's pixels.
function readPpm(file) {
    const data = fs.readFileSync(file);
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(data.toString('latin1', 0, 64));
    const width = Number(header[1]);
    const offset = header[0].length;
    return {at: (x, y) => Array.from(data.subarray(offset + 3 * (y * width + x), offset + 3 * (y * width + x) + 3))};
}

async function printing(t, s) {
    const page = await s.open(s.context, s.origin);
    await page.click('#Button1');
    const pdf = path.join(s.scratch, 'page.pdf');
    // Half an inch of margin all round: the printable area starts there.
    await page.pdf({path: pdf, format: 'Letter', margin: {top: '0.5in', left: '0.5in', right: '0.5in', bottom: '0.5in'}});
    const info = childProcess.execFileSync('pdfinfo', [pdf]).toString();
    assert.match(info, /^Pages:\s+1$/m, 'the print is one page');
    if (s.shots)
        fs.copyFileSync(pdf, s.shot('printed-page.pdf'));
    // Rendered at 960 dots per inch, ten dots to a CSS pixel, from 47 CSS
    // pixels: each of the diagram's pixels is read at its middle, which
    // does not depend on how the renderer rounds the picture's edges.
    const dpi = 960;
    const from = 47 * 10;
    const rendered = path.join(s.scratch, 'page');
    childProcess.execFileSync('pdftoppm', ['-r', String(dpi), '-x', String(from), '-y', String(from),
                                           '-W', String(10 * (form.width + 2)), '-H', String(10 * (form.height + 2)),
                                           '-singlefile', pdf, rendered]);
    const printed = readPpm(rendered + '.ppm');
    const at = (x, y) => printed.at(Math.round(10 * x) - from, Math.round(10 * y) - from);
    const rects = await componentRects(page);
    // At the printable origin, half an inch (48 CSS pixels) from the corner.
    const {differing, compared} = differingPixels(s.diagram, {at: (x, y) => at(x + 0.5, y + 0.5)}, rects, 48, 48, 1, 8);
    assert.ok(compared > 100000 && differing === 0,
              `the printed picture at the printable origin: ${differing} of ${compared} pixels differ`);
    // Its proportional size: 491 / 96 inch wide, 233 / 96 inch high.
    const white = p => p.every(v => v > 245);
    assert.ok(white(at(47.5, 100)) && !white(at(48.5, 100)) && !white(at(48 + form.width - 0.5, 100)) &&
              white(at(48 + form.width + 0.5, 100)) && white(at(100, 47.5)) && !white(at(100, 48.5)) &&
              white(at(100, 48 + form.height + 0.5)),
              'the printed picture is 491 x 233 CSS pixels, with nothing around it');
    const results = await page.evaluate(() => document.getElementById('LabelLongueurA').getBoundingClientRect().left);
    assert.ok(results > 0, 'the results are printed with the picture');
    await page.close();
}

module.exports = {printing};
