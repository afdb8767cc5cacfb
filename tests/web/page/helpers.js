// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// What the page's tests share: the browser and the server of a run, the
// pages they open and watch, the case table, and the ways of reading the
// window, its pixels and the cut list.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {startServer, stopServer} = require('../static_server.js');

const nodeModules = process.env.RAZU_NODE_MODULES || 'node_modules';
const {chromium} = require(path.join(nodeModules, 'playwright-core'));

const form = {width: 491, height: 233};
const resultLabels = ['LabelLongueurA', 'LabelLongueurH', 'LabelLongueursBE', 'LabelLongueurBE'];
// Where each result label stands on the diagram (left, top).
const resultPlaces = [[241, 160], [8, 112], [136, 40], [336, 40]];
// The field's text when the page opens.
const startText = '7100';

// The table of cases the calculation's, the core's and the page's tests
// share: its worked cases, the texts that change nothing and the bad texts
// with their messages. A missing file or an empty section stops the run,
// rather than leaving the page's tests with nothing to check.
function loadCases(file) {
    if (!file)
        throw new Error('RAZU_CASES does not name the case table');
    const table = JSON.parse(fs.readFileSync(file, 'utf8'));
    for (const section of ['calcul', 'no_change', 'bad_text']) {
        if (!Array.isArray(table[section]) || table[section].length === 0)
            throw new Error(`the case table ${file} has no rows in "${section}"`);
    }
    for (const row of table.calcul) {
        if (typeof row.text !== 'string' || typeof row.separator !== 'string' ||
            !Number.isInteger(row.frequency_khz) || row.metres?.length !== 4 ||
            (row.feet !== undefined && row.feet.length !== 4))
            throw new Error('a "calcul" row of the case table is not whole: ' + JSON.stringify(row));
    }
    for (const row of table.bad_text) {
        if (typeof row.text !== 'string' || typeof row.message !== 'string')
            throw new Error('a "bad_text" row of the case table is not whole: ' + JSON.stringify(row));
    }
    // The worked case of a text, with the separator the page shows.
    const worked = (text, separator = '.') => {
        const row = table.calcul.find(r => r.text === text && r.separator === separator);
        if (!row)
            throw new Error(`the case table has no "calcul" row for ${JSON.stringify(text)} with "${separator}"`);
        return row;
    };
    return {
        ...table,
        worked,
        // The worked cases the page shows with a decimal point: an English
        // browser's.
        withPoint: table.calcul.filter(row => row.separator === '.'),
        // A text that opens the error box, and its message.
        badText: table.bad_text[0],
    };
}

// A browser, a server of the site and what the steps share, made by
// start() and ended by stop(); a step reads them only once it runs.
class Session {
    constructor(site, shots) {
        this.site = site;
        this.shots = shots;
        // What any watched page did wrong: a request to another origin, a
        // console error or an uncaught error.
        this.problems = [];
    }

    async start() {
        this.scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'razu-web-'));
        if (this.shots)
            fs.mkdirSync(this.shots, {recursive: true});
        this.browser = await chromium.launch({
            executablePath: process.env.RAZU_CHROMIUM || '/usr/bin/chromium',
            args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                   '--disable-component-update', '--disable-sync', '--font-render-hinting=none'],
        });
        this.server = await startServer(this.site);
        this.origin = this.server.origin;
        this.helper = await this.browser.newPage();
        this.diagram = await pixelsOf(this.helper, fs.readFileSync(path.join(this.site, 'antenna.png')));
        this.context = await this.browser.newContext({viewport: {width: 1280, height: 800}, serviceWorkers: 'block'});
    }

    async stop() {
        if (this.server)
            await stopServer(this.server);
        if (this.browser)
            await this.browser.close();
        if (this.scratch)
            fs.rmSync(this.scratch, {recursive: true, force: true});
    }

    // Every page is watched for requests to another origin and for errors.
    watch(page, origin) {
        page.on('request', request => {
            const url = new URL(request.url());
            if (url.origin !== origin && url.protocol !== 'data:')
                this.problems.push('a request to another origin: ' + request.url());
        });
        page.on('console', message => {
            if (message.type() === 'error')
                this.problems.push('a console error: ' + message.text());
        });
        page.on('pageerror', error => this.problems.push('an error in the page: ' + error.message));
    }

    // The page at `origin`, or at a link to it (`/#3600`), once it is ready.
    async open(context, origin, address = '/') {
        const page = await context.newPage();
        this.watch(page, origin);
        await page.goto(origin + address);
        await page.waitForSelector('html[data-ready]');
        await page.evaluate(() => document.fonts.ready);
        return page;
    }

    // A screenshot kept for a look, when RAZU_WEB_SHOTS asks for them.
    shot(name) {
        return this.shots ? path.join(this.shots, name) : null;
    }
}

// The RGBA pixels of a PNG, decoded by the browser.
async function pixelsOf(helper, png) {
    const data = await helper.evaluate(async url => {
        const image = new Image();
        image.src = url;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.naturalWidth;
        canvas.height = image.naturalHeight;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        return {width: canvas.width, height: canvas.height,
                data: Array.from(context.getImageData(0, 0, canvas.width, canvas.height).data)};
    }, 'data:image/png;base64,' + png.toString('base64'));
    data.at = (x, y) => data.data.slice(4 * (y * data.width + x), 4 * (y * data.width + x) + 3);
    return data;
}

// The rectangles of the components, in CSS pixels from the picture's corner.
function componentRects(page) {
    return page.evaluate(() => {
        const origin = document.getElementById('RAZU').getBoundingClientRect();
        return Array.from(document.querySelectorAll('#form > :not(img)')).map(element => {
            const r = element.getBoundingClientRect();
            return {id: element.id, left: r.left - origin.left, top: r.top - origin.top,
                    right: r.right - origin.left, bottom: r.bottom - origin.top};
        });
    });
}

// How many of the diagram's pixels outside the components (and a margin
// around them, for focus rings and antialiasing) differ in `image`, where
// the diagram's pixel (x, y) is at (x0 + x * scale, y0 + y * scale).
function differingPixels(diagram, image, rects, x0, y0, scale, tolerance) {
    let differing = 0;
    let compared = 0;
    for (let y = 0; y < diagram.height; ++y) {
        for (let x = 0; x < diagram.width; ++x) {
            if (rects.some(r => x >= r.left - 3 && x < r.right + 3 && y >= r.top - 3 && y < r.bottom + 3))
                continue;
            const expected = diagram.at(x, y);
            const actual = image.at(Math.round(x0 + x * scale), Math.round(y0 + y * scale));
            ++compared;
            if (expected.some((value, i) => Math.abs(value - actual[i]) > tolerance))
                ++differing;
        }
    }
    return {differing, compared};
}

async function labelTexts(page) {
    return page.evaluate(names => names.map(name => document.getElementById(name).textContent), resultLabels);
}

async function calcul(page, text) {
    await page.fill('#EditFr', text);
    await page.click('#Button1');
}

// The cut list as the page shows it: each row's term and values, whether it
// is on the screen and in what screen readers read, its smallest text, and
// any of its texts that reaches past the screen's sides.
function cutListOf(page) {
    return page.evaluate(() => {
        const list = document.getElementById('cut-list');
        const texts = Array.from(list.querySelectorAll('dt, dd'));
        const width = document.documentElement.clientWidth;
        return {
            rows: Array.from(list.children).map(row => Array.from(row.children).map(cell => cell.textContent)),
            takesRoom: list.getClientRects().length > 0,
            shown: list.getClientRects().length > 0 && getComputedStyle(list).visibility === 'visible',
            smallest: Math.min(...texts.map(text => parseFloat(getComputedStyle(text).fontSize))),
            outside: texts.filter(text => {
                const r = text.getBoundingClientRect();
                return r.left < 0 || r.right > width + 0.01 || r.bottom > window.innerHeight + 0.01;
            }).map(text => text.textContent),
            scrollWidth: document.documentElement.scrollWidth,
            width,
        };
    });
}

// The cut list's rows for a worked case that has its feet and inches: the
// frequency, then each length by what it is, in metres and in feet and
// inches.
const lengthTerms = ['Longueur du fil inférieur', 'Écartement entre les deux fils',
                     'Longueur de la moitié gauche du fil supérieur', 'Longueur de la moitié droite du fil supérieur'];
function cutRows(row) {
    if (!row.feet)
        throw new Error(`the case table's "${row.name}" has no feet and inches for the cut list`);
    return [['Fréquence en kilohertz', String(row.frequency_khz)],
            ...lengthTerms.map((term, i) => [term, row.metres[i], row.feet[i]])];
}

// Fails the test when a page watched since `from` (an index into the
// session's problems) did something wrong.
function assertNoProblems(session, from) {
    assert.deepEqual(session.problems.slice(from), [],
                     'no request to another origin, no console error and no error in the page');
}

module.exports = {
    Session, loadCases, form, resultLabels, resultPlaces, startText, pixelsOf, componentRects, differingPixels,
    labelTexts, calcul, cutListOf, cutRows, assertNoProblems,
};
