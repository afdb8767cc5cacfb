// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The web page in a real browser: Debian's Chromium, driven by
// playwright-core, against the site served on 127.0.0.1 by a server this
// test starts and stops by its process id.
//
//   node page_test.js SITE_FOLDER
//
// RAZU_CHROMIUM names the browser, RAZU_NGINX the nginx the hosting example
// is tried with, RAZU_NODE_MODULES the folder holding playwright-core and
// axe-core; RAZU_WEB_SHOTS, when set, a folder for screenshots to
// look at; RAZU_WEB_ONLY, a comma-separated list of the steps to run.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require(path.join(process.env.RAZU_NODE_MODULES || 'node_modules', 'playwright-core'));
const {startServer, stopServer} = require('./static_server.js');
const {startNginx, stopNginx} = require('./nginx_server.js');

const site = path.resolve(process.argv[2]);
const shots = process.env.RAZU_WEB_SHOTS;
const form = {width: 491, height: 233};
const results7100 = ['20.12m', '6.34m', '10.04m', '10.04m'];
const results3600 = ['39.63m', '12.50m', '19.79m', '19.79m'];
const feet7100 = [`66' 0 1/8"`, `20' 9 1/2"`, `32' 11 1/8"`, `32' 11 1/8"`];
const feet3600 = [`130' 0 3/8"`, `41' 0 1/8"`, `64' 11 1/4"`, `64' 11 1/4"`];
const resultLabels = ['LabelLongueurA', 'LabelLongueurH', 'LabelLongueursBE', 'LabelLongueurBE'];
// Where each result label stands on the diagram (left, top).
const resultPlaces = [[241, 160], [8, 112], [136, 40], [336, 40]];

let failures = 0;
function check(condition, what) {
    if (!condition) {
        ++failures;
        console.error('FAIL: ' + what);
    }
}

// Every page is watched for requests to another origin and for errors.
function watch(page, origin) {
    page.on('request', request => {
        const url = new URL(request.url());
        check(url.origin === origin || url.protocol === 'data:', 'a request to another origin: ' + request.url());
    });
    page.on('console', message => check(message.type() !== 'error', 'a console error: ' + message.text()));
    page.on('pageerror', error => check(false, 'an error in the page: ' + error.message));
}

// The page at `origin`, or at a link to it (`/#3600`), once it is ready.
async function open(context, origin, address = '/') {
    const page = await context.newPage();
    watch(page, origin);
    await page.goto(origin + address);
    await page.waitForSelector('html[data-ready]');
    await page.evaluate(() => document.fonts.ready);
    return page;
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

// A binary PPM (P6) file's pixels.
function readPpm(file) {
    const data = fs.readFileSync(file);
    const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(data.toString('latin1', 0, 64));
    const width = Number(header[1]);
    const offset = header[0].length;
    return {at: (x, y) => Array.from(data.subarray(offset + 3 * (y * width + x), offset + 3 * (y * width + x) + 3))};
}

async function labelTexts(page) {
    return page.evaluate(names => names.map(name => document.getElementById(name).textContent), resultLabels);
}

async function calcul(page, text) {
    await page.fill('#EditFr', text);
    await page.click('#Button1');
}

async function startState(context, origin, helper, diagram) {
    const page = await open(context, origin);
    check(await page.title() === '***RAZU@VAK***', 'the title is the form\'s caption');
    const field = await page.evaluate(() => {
        const f = document.getElementById('EditFr');
        return {value: f.value, focused: document.activeElement === f, start: f.selectionStart, end: f.selectionEnd};
    });
    check(field.value === '7100' && field.focused && field.start === 0 && field.end === 4,
          'the field starts with 7100, focused and selected: ' + JSON.stringify(field));
    check((await labelTexts(page)).every(text => text === ''), 'the results start empty');
    // Tahoma from the system, or the page's own asked for before the
    // window was built rather than once it is laid out: of each weight, the
    // part that holds the window's characters, and not the rest.
    const fonts = await page.evaluate(() => ({
        requested: performance.getEntriesByType('resource').filter(e => /\.woff2$/.test(e.name))
            .map(e => [e.name.replace(/^.*\//, ''), e.startTime]).sort(),
        ready: performance.getEntriesByName('razu-ready')[0].startTime,
        local: document.fonts.check('16px "RAZU Tahoma"'),
    }));
    check(fonts.requested.length ? JSON.stringify(fonts.requested.map(([name]) => name)) ===
                                   JSON.stringify(['tahoma-start.woff2', 'tahomabd-start.woff2']) &&
                                   fonts.requested.every(([, start]) => start < fonts.ready)
                                 : fonts.local,
          'the fonts are the system\'s or their start-up parts asked for before the window is ready: ' +
          JSON.stringify(fonts));
    const names = await page.evaluate(() => ['EditFr', 'Button1', 'Button2'].map(
        id => document.getElementById(id).getAttribute('aria-label')));
    check(JSON.stringify(names) === JSON.stringify(['Fréquence en kilohertz', 'Calcul des longueurs',
                                                     'Print : imprimer la fenêtre']),
          'the controls\' accessible names: ' + names);
    // Each result is announced when it changes, with what it measures.
    const results = await page.evaluate(names => names.map(name => {
        const label = document.getElementById(name);
        return [label.getAttribute('role'), label.getAttribute('aria-live'), label.getAttribute('aria-description')];
    }), resultLabels);
    check(results.every(([role, live]) => role === 'status' && live === 'polite') &&
          results[0][2] === 'Longueur du fil inférieur' && results[1][2] === 'Écartement entre les deux fils',
          'the results are live regions described by what they measure: ' + JSON.stringify(results));
    const box = await page.locator('#RAZU').boundingBox();
    const shot = await pixelsOf(helper, await page.screenshot({clip: {x: box.x, y: box.y, width: form.width,
                                                                       height: form.height}}));
    const rects = await componentRects(page);
    const {differing, compared} = differingPixels(diagram, shot, rects, 0, 0, 1, 0);
    check(compared > 100000 && differing === 0,
          `the diagram's pixels outside the components: ${differing} of ${compared} differ`);
    if (shots)
        await page.screenshot({path: path.join(shots, 'desktop-1280x800.png')});
    await page.close();
}

// A character the window does not draw at start comes in the same font from
// the rest of it, which is fetched only then: of the field's weight alone.
async function fontsOnDemand(context, origin) {
    const page = await open(context, origin);
    const fonts = () => page.evaluate(() => ({
        files: performance.getEntriesByType('resource').map(e => e.name.replace(/^.*\//, ''))
            .filter(name => name.endsWith('.woff2')).sort(),
        drawn: document.fonts.check('bold 16px "RAZU Tahoma"', 'ñ'),
    }));
    const before = await fonts();
    await page.fill('#EditFr', 'ñ');
    await page.evaluate(() => document.fonts.ready);
    const after = await fonts();
    // Where the system has Tahoma, nothing is fetched (the start state
    // checks it).
    if (before.files.length) {
        check(JSON.stringify(before.files) === JSON.stringify(['tahoma-start.woff2', 'tahomabd-start.woff2']) &&
              !before.drawn,
              'at start the fonts\' other parts are neither fetched nor loaded: ' + JSON.stringify(before));
        check(JSON.stringify(after.files) ===
              JSON.stringify(['tahoma-start.woff2', 'tahomabd-rest.woff2', 'tahomabd-start.woff2']) && after.drawn,
              'a letter beyond ASCII typed into the field brings the bold font\'s other part, and only it: ' +
              JSON.stringify(after));
    }
    await page.close();
}

async function calculations(context, origin) {
    const page = await open(context, origin);
    const cases = [
        {text: '7100', results: results7100, what: '7100'},
        {text: '3600', results: results3600, what: '3600'},
        {text: '', results: results3600, what: 'an empty field changes nothing'},
        {text: '0', results: results3600, what: '0 changes nothing'},
        {text: ' $1BBC', results: results7100, what: 'hexadecimal after a blank'},
    ];
    for (const c of cases) {
        await calcul(page, c.text);
        const texts = await labelTexts(page);
        check(JSON.stringify(texts) === JSON.stringify(c.results), c.what + ': ' + texts);
        check(!(await page.evaluate(() => document.getElementById('error-box').open)), c.what + ': no dialog');
    }
    // Each result keeps its left and top edges, and sizes itself to its text.
    const rects = await componentRects(page);
    resultLabels.forEach((name, i) => {
        const r = rects.find(rect => rect.id === name);
        check(Math.abs(r.left - resultPlaces[i][0]) < 0.01 && Math.abs(r.top - resultPlaces[i][1]) < 0.01,
              `${name} stands at ${resultPlaces[i]}: ${r.left},${r.top}`);
        check(r.right - r.left > 30 && r.right - r.left < 60, `${name} is as wide as its text: ${r.right - r.left}`);
    });
    // The field, its unit and the buttons at their places and sizes.
    const controls = [['EditFr', 312, 97, 75, 27], ['Button1', 312, 130, 49, 27], ['Button2', 367, 130, 50, 27]];
    for (const [name, left, top, width, height] of controls) {
        const r = rects.find(rect => rect.id === name);
        check(r.left === left && r.top === top && r.right - r.left === width && r.bottom - r.top === height,
              `${name} at ${left},${top}, ${width} x ${height}: ${JSON.stringify(r)}`);
    }
    const unit = rects.find(rect => rect.id === 'Label1');
    check(unit.left === 400 && unit.top === 98, 'KHz at 400,98: ' + JSON.stringify(unit));
    if (shots)
        await page.locator('#form').screenshot({path: path.join(shots, 'after-3600-then-7100.png')});

    const megabyte = '1'.repeat(1 << 20);
    const errors = [
        {text: 'abc', message: "''abc'' n'est pas une valeur entière valide.", what: 'letters'},
        {text: '<b>7100</b>', message: "''<b>7100</b>'' n'est pas une valeur entière valide.", what: 'markup'},
        {text: 'שלום', message: "\u200e''\u2068שלום\u2069'' n'est pas une valeur entière valide.",
         what: 'right-to-left text'},
        {text: megabyte, what: 'a megabyte'},
        // What the module's answer must escape or carry through as it is;
        // typed in the page, where an unpaired surrogate stays one.
        {units: [0x22, 0x5c, 0x09, 0x01, 0xd800],
         message: "''\"\\\t\u0001\ud800'' n'est pas une valeur entière valide.",
         what: 'a quote, a backslash, control characters and an unpaired surrogate'},
    ];
    // A text's UTF-16 units, which come back from the page as they are.
    const unitsOf = text => Array.from({length: text.length}, (_, i) => text.charCodeAt(i)).join(',');
    for (const e of errors) {
        if (e.units) {
            await page.evaluate(units => {
                document.getElementById('EditFr').value = String.fromCharCode(...units);
            }, e.units);
            await page.click('#Button1');
        } else {
            await calcul(page, e.text);
        }
        await page.waitForSelector('#error-box[open]');
        const box = await page.evaluate(() => {
            const text = document.getElementById('error-text').textContent;
            return {
                caption: document.getElementById('error-caption').textContent,
                text,
                units: Array.from({length: text.length}, (_, i) => text.charCodeAt(i)).join(','),
                elements: document.getElementById('error-text').children.length,
                focused: document.activeElement.id,
            };
        });
        check(box.caption === 'razu', e.what + ': the caption is razu: ' + box.caption);
        check(box.elements === 0, e.what + ': the message is text, not markup');
        check(box.focused === 'error-ok', e.what + ': OK has the focus');
        if (e.message)
            check(box.units === unitsOf(e.message), e.what + ': the message: ' + JSON.stringify(box.text));
        else
            check(box.text.length <= 2001 && box.text.startsWith("''1111") && box.text.includes('\u2026') &&
                  box.text.endsWith("'' n'est pas une valeur entière valide."),
                  e.what + ': the message shortened around an ellipsis: ' + box.text.length);
        if (shots && e.what === 'letters')
            await page.screenshot({path: path.join(shots, 'dialog.png')});
        await page.keyboard.press('Enter');
        const after = await page.evaluate(() => ({open: document.getElementById('error-box').open,
                                                   focused: document.activeElement.id}));
        check(!after.open && after.focused === 'Button1', e.what + ': Enter closes the box and the focus comes back: '
                                                          + JSON.stringify(after));
        check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results7100),
              e.what + ': the results stay as they were');
    }
    await calcul(page, '3600');
    check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results3600), 'the page goes on after the errors');
    await page.close();
}

async function keys(context, origin) {
    const page = await open(context, origin);
    await page.keyboard.press('Enter');
    check((await labelTexts(page)).every(text => text === ''), 'Enter in the field does nothing');
    await page.keyboard.press('Tab');
    check(await page.evaluate(() => document.activeElement.id) === 'Button1', 'Tab goes to Calcul');
    await page.keyboard.press('Space');
    check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results7100), 'Space presses Calcul');
    await page.keyboard.press('Tab');
    check(await page.evaluate(() => document.activeElement.id) === 'Button2', 'then to Print');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    const field = await page.evaluate(() => {
        const f = document.getElementById('EditFr');
        return document.activeElement === f && f.selectionStart === 0 && f.selectionEnd === f.value.length;
    });
    check(field, 'back in the field, its text is selected');
    await page.keyboard.type('3600');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results3600), 'typing replaces the text; Enter presses Calcul');
    await page.close();
}

async function locale(browser, origin) {
    const context = await browser.newContext({locale: 'fr-FR', serviceWorkers: 'block'});
    const page = await open(context, origin);
    await page.click('#Button1');
    const texts = await labelTexts(page);
    check(JSON.stringify(texts) === JSON.stringify(['20,12m', '6,34m', '10,04m', '10,04m']),
          'fr-FR gives the decimal comma: ' + texts);
    await context.close();
}

async function screens(browser, origin, helper, diagram) {
    // The layout at 1, 1.5 and 2 device pixels per CSS pixel, and the
    // diagram drawn pixel for pixel.
    let layoutAtOne = null;
    for (const scale of [1, 1.5, 2]) {
        const context = await browser.newContext({viewport: {width: 1280, height: 800}, deviceScaleFactor: scale,
                                                  serviceWorkers: 'block'});
        const page = await open(context, origin);
        await page.click('#Button1');
        const rects = await componentRects(page);
        if (scale === 1)
            layoutAtOne = rects;
        else
            check(JSON.stringify(rects) === JSON.stringify(layoutAtOne), `the layout at ${scale} device pixels is unchanged`);
        if (scale === 2) {
            const box = await page.locator('#RAZU').boundingBox();
            const shot = await pixelsOf(helper, await page.screenshot({
                clip: {x: box.x, y: box.y, width: form.width, height: form.height}, scale: 'device'}));
            const {differing, compared} = differingPixels(diagram, shot, rects, 0.5, 0.5, 2, 0);
            check(shot.width === 2 * form.width && differing === 0,
                  `at 2 device pixels each diagram pixel is doubled: ${differing} of ${compared} differ`);
            if (shots)
                await page.locator('#form').screenshot({path: path.join(shots, 'dpr2.png')});
        }
        await context.close();
    }

}

// What a thumb and an eye need on a phone, measured in CSS pixels on the
// page as laid out: the controls' sizes, every text's size as drawn (its
// font size times any scaling), what is off the screen, and each result at
// its place over the diagram as scaled.
function phoneLayout(page) {
    return page.evaluate(([resultLabels, formWidth]) => {
        const rect = element => {
            const r = element.getBoundingClientRect();
            return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};
        };
        const picture = rect(document.getElementById('RAZU'));
        const scale = picture.width / formWidth;
        const shown = Array.from(document.querySelectorAll('#form > *, #error-box[open] *'))
            .filter(element => element.getClientRects().length > 0);
        const texts = shown.filter(element => Array.from(element.childNodes).some(
            node => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== '') || element.matches('input'));
        return {
            viewport: {width: document.documentElement.clientWidth, height: window.innerHeight},
            scrollWidth: document.documentElement.scrollWidth,
            scrollHeight: document.documentElement.scrollHeight,
            picture,
            scale,
            controls: ['EditFr', 'Button1', 'Button2', 'error-ok']
                .map(id => document.getElementById(id))
                .filter(element => element.getClientRects().length > 0)
                .map(element => ({id: element.id, ...rect(element)})),
            // Drawn size: the font size times the ratio of the drawn to the
            // laid-out width (a transform shows there).
            textSizes: texts.map(element => ({
                id: element.id || element.tagName,
                size: parseFloat(getComputedStyle(element).fontSize) *
                      element.getBoundingClientRect().width / parseFloat(getComputedStyle(element).width),
            })),
            boxes: shown.map(element => ({id: element.id || element.tagName, ...rect(element)})),
            results: resultLabels.map(name => ({
                id: name, ...rect(document.getElementById(name)),
            })),
            inputMode: document.getElementById('EditFr').inputMode,
            fieldType: document.getElementById('EditFr').type,
        };
    }, [resultLabels, form.width]);
}

function checkPhoneLayout(layout, what) {
    const {viewport} = layout;
    check(layout.scrollWidth <= viewport.width, `${what}: no sideways scrolling: ${layout.scrollWidth}`);
    check(layout.scrollHeight <= viewport.height, `${what}: nothing below the screen: ${layout.scrollHeight}`);
    const off = layout.boxes.filter(b => b.left < 0 || b.top < 0 || b.right > viewport.width + 0.01 ||
                                         b.bottom > viewport.height + 0.01);
    check(off.length === 0, `${what}: nothing off the screen: ${JSON.stringify(off)}`);
    const small = layout.controls.filter(c => c.width < 44 || c.height < 44);
    check(layout.controls.length >= 3 && small.length === 0,
          `${what}: every control is at least 44 x 44 to touch: ${JSON.stringify(small)}`);
    const tiny = layout.textSizes.filter(t => t.size < 12 - 0.01);
    check(layout.textSizes.length >= 3 && tiny.length === 0, `${what}: no text under 12 pixels: ${JSON.stringify(tiny)}`);
    // Overlapping controls would take each other's touches.
    const c = layout.controls.filter(control => control.id !== 'error-ok');
    for (let i = 0; i < c.length; ++i)
        for (let j = i + 1; j < c.length; ++j)
            check(c[i].right <= c[j].left || c[j].right <= c[i].left || c[i].bottom <= c[j].top ||
                  c[j].bottom <= c[i].top, `${what}: ${c[i].id} and ${c[j].id} do not overlap`);
    check(Math.abs(layout.picture.height / layout.picture.width - form.height / form.width) < 0.01,
          `${what}: the diagram keeps its proportions: ${JSON.stringify(layout.picture)}`);
}

async function phones(browser, origin) {
    const sizes = [
        {what: 'a 360 x 640 phone (portrait)', viewport: {width: 360, height: 640}, shot: 'phone-360x640.png'},
        {what: 'a 640 x 360 phone (landscape)', viewport: {width: 640, height: 360}, shot: 'phone-640x360.png'},
        // A desktop window narrower than the window takes the same layout.
        {what: 'a 400-pixel desktop window', viewport: {width: 400, height: 700}, mouse: true,
         shot: 'narrow-400x700.png'},
    ];
    for (const size of sizes) {
        const context = await browser.newContext({viewport: size.viewport, deviceScaleFactor: 2,
                                                  isMobile: !size.mouse, hasTouch: !size.mouse,
                                                  serviceWorkers: 'block'});
        const page = await open(context, origin);
        if (size.mouse)
            page.tap = selector => page.click(selector);
        let layout = await phoneLayout(page);
        check(layout.inputMode === 'numeric' && layout.fieldType === 'text',
              `${size.what}: the field asks for a digit keyboard and takes any text`);
        checkPhoneLayout(layout, size.what + ', at start');
        await page.tap('#Button1');
        check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results7100), size.what + ': Calcul by touch');
        await page.fill('#EditFr', '3600');
        await page.tap('#Button1');
        check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results3600), size.what + ': 3600 by touch');
        layout = await phoneLayout(page);
        checkPhoneLayout(layout, size.what + ', with the results');
        // Each result where it stands on the diagram, scaled with it.
        layout.results.forEach((r, i) => {
            const x = r.left - layout.picture.left;
            const y = r.top - layout.picture.top;
            check(Math.abs(x - resultPlaces[i][0] * layout.scale) < 0.5 &&
                  Math.abs(y - resultPlaces[i][1] * layout.scale) < 0.5 &&
                  r.right <= layout.picture.right && r.bottom <= layout.picture.bottom,
                  `${size.what}: ${r.id} over the diagram at ${resultPlaces[i]} scaled by ${layout.scale}: ${x},${y}`);
        });
        if (shots)
            await page.screenshot({path: path.join(shots, size.shot)});
        await page.fill('#EditFr', 'abc');
        await page.tap('#Button1');
        await page.waitForSelector('#error-box[open]');
        layout = await phoneLayout(page);
        checkPhoneLayout(layout, size.what + ', the error box');
        check(layout.controls.some(control => control.id === 'error-ok'), size.what + ': the box\'s OK is measured');
        if (shots)
            await page.screenshot({path: path.join(shots, size.shot.replace('.png', '-error.png'))});
        await page.tap('#error-ok');
        check(!(await page.evaluate(() => document.getElementById('error-box').open)), size.what + ': OK closes the box');
        check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results3600),
              size.what + ': the results stay after the box');
        await context.close();
    }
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

// The cut list's rows for a frequency: the frequency, then each length by
// what it is, in metres and in feet and inches.
const lengthTerms = ['Longueur du fil inférieur', 'Écartement entre les deux fils',
                     'Longueur de la moitié gauche du fil supérieur', 'Longueur de la moitié droite du fil supérieur'];
function cutRows(frequency, metres, feet) {
    return [['Fréquence en kilohertz', frequency], ...lengthTerms.map((term, i) => [term, metres[i], feet[i]])];
}

async function cutList(browser, origin) {
    const phones = [
        {what: 'a 360 x 640 phone', viewport: {width: 360, height: 640}, shot: 'cut-list-360x640.png'},
        {what: 'a 640 x 360 phone', viewport: {width: 640, height: 360}, shot: 'cut-list-640x360.png'},
    ];
    for (const phone of phones) {
        const context = await browser.newContext({viewport: phone.viewport, deviceScaleFactor: 2, isMobile: true,
                                                  hasTouch: true, serviceWorkers: 'block'});
        const page = await open(context, origin);
        check(!(await cutListOf(page)).shown, `${phone.what}: no cut list before the first Calcul`);
        const after3600 = cutRows('3600', results3600, feet3600);
        const steps = [
            {text: '7100', rows: cutRows('7100', results7100, feet7100), what: 'after Calcul'},
            {text: '3600', rows: after3600, what: 'replaced at the next Calcul'},
            {text: '', rows: after3600, what: 'an empty field leaves it'},
            {text: 'abc', rows: after3600, what: 'a wrong field leaves it', error: true},
        ];
        for (const step of steps) {
            const what = `${phone.what}, ${step.what}`;
            await page.fill('#EditFr', step.text);
            await page.tap('#Button1');
            if (step.error) {
                await page.waitForSelector('#error-box[open]');
                await page.tap('#error-ok');
            }
            const list = await cutListOf(page);
            check(JSON.stringify(list.rows) === JSON.stringify(step.rows), `${what}: ${JSON.stringify(list.rows)}`);
            check(list.shown && list.smallest >= 16, `${what}: shown in text of 16 pixels or more: ${list.smallest}`);
            check(list.scrollWidth <= list.width && list.outside.length === 0,
                  `${what}: on the screen, with no sideways scrolling: ${list.scrollWidth}, ` +
                  JSON.stringify(list.outside));
            // What a screen reader reads of it: every term and value.
            const read = await page.locator('#cut-list').ariaSnapshot();
            const unread = step.rows.flat().filter(text => !read.includes(text));
            check(unread.length === 0, `${what}: read by screen readers, but for ${JSON.stringify(unread)}: ${read}`);
            if (shots && step.text === '3600')
                await page.screenshot({path: path.join(shots, phone.shot)});
        }
        check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results3600),
              `${phone.what}: the window shows the same lengths`);
        await page.emulateMedia({media: 'print'});
        check(!(await cutListOf(page)).takesRoom, `${phone.what}: the cut list is not printed`);
        await context.close();
    }
    // The desktop window is all there is.
    const context = await browser.newContext({viewport: {width: 1280, height: 800}, serviceWorkers: 'block'});
    const page = await open(context, origin);
    await calcul(page, '3600');
    check(!(await cutListOf(page)).takesRoom && (await page.locator('#cut-list').ariaSnapshot()) === '',
          'the desktop page shows no cut list, and it takes no room');
    await context.close();
}

// A link that opens a frequency, and the address that Calcul leaves.
async function links(browser, origin) {
    const context = await browser.newContext({viewport: {width: 360, height: 640}, isMobile: true, hasTouch: true,
                                              serviceWorkers: 'block'});
    const state = page => page.evaluate(() => ({
        field: document.getElementById('EditFr').value,
        box: document.getElementById('error-box').open,
        hash: location.hash,
        history: history.length,
    }));
    let page = await open(context, origin, '/#3600');
    let opened = await state(page);
    check(opened.field === '3600' && !opened.box && opened.hash === '#3600' &&
          JSON.stringify(await labelTexts(page)) === JSON.stringify(results3600) &&
          JSON.stringify((await cutListOf(page)).rows) === JSON.stringify(cutRows('3600', results3600, feet3600)),
          '#3600 opens 3600 and its lengths: ' + JSON.stringify(opened));
    await page.close();

    // What the window would not take as a frequency, and the forms of one
    // that a link does not write.
    const badLinks = [
        ['#abc', 'text'],
        ['#<b>7100</b>', 'markup'],
        ['#%3Cimg%20src=x%20onerror=alert(1)%3E', 'percent-encoded markup'],
        ['#99999999999', 'a huge number'],
        ['#2147483648', 'one past the largest frequency'],
        ['#0', '0'],
        ['#-0', 'minus 0'],
        ['#', 'an empty hash'],
        ['#%37100', 'a percent-encoded digit'],
        ['#%00%FF%', 'percent-encoded junk'],
        ['#07100', 'a leading zero'],
        ['#+7100', 'a plus sign'],
        ['#%207100', 'a leading blank'],
        ['#$1BBC', 'hexadecimal'],
        ['#7.1', 'a decimal'],
        ['#7100#3600', 'two hashes'],
    ];
    for (const [link, what] of badLinks) {
        page = await open(context, origin, '/' + link);
        opened = await state(page);
        check(opened.field === '7100' && !opened.box && (await labelTexts(page)).every(text => text === '') &&
              !(await cutListOf(page)).shown,
              `${link} (${what}) opens the page as it starts: ${JSON.stringify(opened)}`);
        await page.close();
    }

    // Calcul writes the frequency as the core read it into the address, in
    // place of the history's entry; no lengths, no change.
    page = await open(context, origin);
    const start = await state(page);
    const calculs = [
        {text: '3600', hash: '#3600'},
        {text: ' $1BBC', hash: '#7100'},
        {text: '', hash: '#7100'},
        {text: 'abc', hash: '#7100', error: true},
    ];
    for (const c of calculs) {
        await calcul(page, c.text);
        if (c.error) {
            await page.waitForSelector('#error-box[open]');
            await page.keyboard.press('Enter');
        }
        const after = await state(page);
        check(after.hash === c.hash && after.history === start.history,
              `Calcul of ${JSON.stringify(c.text)} leaves ${c.hash} and adds no history entry: ${JSON.stringify(after)}`);
    }
    // A link followed within the page opens its frequency too.
    await page.evaluate(() => { location.hash = '#3600'; });
    await page.waitForFunction(() => document.getElementById('EditFr').value === '3600');
    check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results3600), 'a new hash opens its frequency');
    await context.close();
}

// axe-core, as a peer would run it: the page at start, after Calcul and
// with the error box open, in the desktop window and on a phone.
const axeSource = fs.readFileSync(require.resolve(path.join(process.env.RAZU_NODE_MODULES || 'node_modules',
                                                            'axe-core', 'axe.min.js')), 'utf8');
const axeTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

async function axeViolations(page) {
    // Evaluated through the browser's debugging channel, which the page's
    // Content Security Policy does not govern.
    if (!(await page.evaluate(() => typeof window.axe !== 'undefined')))
        await page.evaluate(axeSource);
    return page.evaluate(async tags => {
        const results = await window.axe.run(document, {runOnly: {type: 'tag', values: tags}});
        return {passes: results.passes.length,
                violations: results.violations.map(v => v.id + ' (' + v.nodes.map(n => n.target.join(' ')).join(', ') + ')')};
    }, axeTags);
}

async function audits(browser, origin) {
    const layouts = [
        {what: 'the desktop window', options: {viewport: {width: 1280, height: 800}}},
        {what: 'a 360 x 640 phone', options: {viewport: {width: 360, height: 640}, isMobile: true, hasTouch: true}},
    ];
    const states = [
        {what: 'at start', reach: async () => {}},
        {what: 'after Calcul', reach: page => calcul(page, '3600')},
        {what: 'with the error box open', reach: async page => {
            await calcul(page, 'abc');
            await page.waitForSelector('#error-box[open]');
        }},
    ];
    for (const layout of layouts) {
        const context = await browser.newContext({...layout.options, serviceWorkers: 'block'});
        const page = await open(context, origin);
        for (const state of states) {
            await state.reach(page);
            const {passes, violations} = await axeViolations(page);
            check(passes > 10 && violations.length === 0,
                  `axe, ${layout.what}, ${state.what}: ${passes} rules pass; violations: ${violations.join('; ')}`);
        }
        await context.close();
    }
}

// Keeps the page's module where the test can read its memory: the factory
// razu.js defines is wrapped as it is defined. Runs in the page before its
// scripts.
function keepModule() {
    let factory;
    Object.defineProperty(window, 'RazuModule', {
        configurable: true,
        get: () => factory,
        set: make => {
            factory = (...args) => make(...args).then(module => {
                window.razuKeptModule = module;
                return module;
            });
        },
    });
}

// A long session: 1000 Calcul of changing frequencies and 100 error boxes,
// through the page's own events. Once warm, neither the page's JavaScript
// heap nor the module's memory grows, and no node or listener piles up.
async function longSession(browser, origin) {
    const context = await browser.newContext({viewport: {width: 1280, height: 800}, serviceWorkers: 'block'});
    await context.addInitScript(keepModule);
    const page = await open(context, origin);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    // Calcul `calculs` times from frequency number `first` on, with an error
    // box (of one of ten lengths) after every tenth.
    const run = (first, calculs) => page.evaluate(([first, calculs]) => {
        const field = document.getElementById('EditFr');
        const calcul = document.getElementById('Button1');
        const box = document.getElementById('error-box');
        let boxes = 0;
        for (let i = first; i < first + calculs; ++i) {
            field.value = String(1000 + (i * 37) % 29000);
            calcul.click();
            if (i % 10 === 9) {
                field.value = 'x'.repeat(10 + (boxes % 10) * 150) + i;
                calcul.click();
                if (box.open)
                    ++boxes;
                document.getElementById('error-ok').click();
            }
        }
        return boxes;
    }, [first, calculs]);
    const measure = async () => {
        await page.evaluate(() => new Promise(resolve => setTimeout(resolve, 50)));
        await cdp.send('HeapProfiler.collectGarbage');
        const {metrics} = await cdp.send('Performance.getMetrics');
        const named = Object.fromEntries(metrics.map(metric => [metric.name, metric.value]));
        const module = await page.evaluate(() => ({
            allocated: window.razuKeptModule._razu_heap_in_use(),
            memory: window.razuKeptModule.HEAPU8.length,
        }));
        return {jsHeap: named.JSHeapUsedSize, nodes: named.Nodes, listeners: named.JSEventListeners, ...module};
    };
    // Warm once the engine's own tables have grown to the session's size,
    // which takes it a little over a hundred Calcul with their answers.
    const warmBoxes = await run(0, 200);
    const warm = await measure();
    const boxes = warmBoxes + await run(200, 800);
    const after = await measure();
    check(boxes === 100, `the long session showed 100 error boxes: ${boxes}`);
    const what = `warm ${JSON.stringify(warm)}, after 1000 ${JSON.stringify(after)}`;
    check(after.nodes <= warm.nodes && after.listeners <= warm.listeners, 'no node or listener piles up: ' + what);
    check(after.allocated <= warm.allocated && after.memory === warm.memory,
          "the module's memory stays flat: " + what);
    // A leak of a hundred bytes a Calcul would show; the collector's
    // bookkeeping moves by less.
    check(after.jsHeap - warm.jsHeap < 64 * 1024, "the page's JavaScript heap stays flat: " + what);
    console.log('  long session: ' + what);
    await calcul(page, 'abc');
    await page.waitForSelector('#error-box[open]');
    check(await page.evaluate(() => document.getElementById('error-text').textContent) ===
          "''abc'' n'est pas une valeur entière valide.", 'the last error box is right');
    await page.keyboard.press('Enter');
    await calcul(page, '3600');
    check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results3600), 'the last results are right');
    await context.close();
}

async function printing(context, origin, helper, diagram, scratch) {
    const page = await open(context, origin);
    await page.click('#Button1');
    const pdf = path.join(scratch, 'page.pdf');
    // Half an inch of margin all round: the printable area starts there.
    await page.pdf({path: pdf, format: 'Letter', margin: {top: '0.5in', left: '0.5in', right: '0.5in', bottom: '0.5in'}});
    const info = childProcess.execFileSync('pdfinfo', [pdf]).toString();
    check(/^Pages:\s+1$/m.test(info), 'the print is one page');
    if (shots)
        fs.copyFileSync(pdf, path.join(shots, 'printed-page.pdf'));
    // Rendered at 960 dots per inch, ten dots to a CSS pixel, from 47 CSS
    // pixels: each of the diagram's pixels is read at its middle, which
    // does not depend on how the renderer rounds the picture's edges.
    const dpi = 960;
    const from = 47 * 10;
    const rendered = path.join(scratch, 'page');
    childProcess.execFileSync('pdftoppm', ['-r', String(dpi), '-x', String(from), '-y', String(from),
                                           '-W', String(10 * (form.width + 2)), '-H', String(10 * (form.height + 2)),
                                           '-singlefile', pdf, rendered]);
    const printed = readPpm(rendered + '.ppm');
    const at = (x, y) => printed.at(Math.round(10 * x) - from, Math.round(10 * y) - from);
    const rects = await componentRects(page);
    // At the printable origin, half an inch (48 CSS pixels) from the corner.
    const {differing, compared} = differingPixels(diagram, {at: (x, y) => at(x + 0.5, y + 0.5)}, rects, 48, 48, 1, 8);
    check(compared > 100000 && differing === 0,
          `the printed picture at the printable origin: ${differing} of ${compared} pixels differ`);
    // Its proportional size: 491 / 96 inch wide, 233 / 96 inch high.
    const white = p => p.every(v => v > 245);
    check(white(at(47.5, 100)) && !white(at(48.5, 100)) && !white(at(48 + form.width - 0.5, 100)) &&
          white(at(48 + form.width + 0.5, 100)) && white(at(100, 47.5)) && !white(at(100, 48.5)) &&
          white(at(100, 48 + form.height + 0.5)),
          'the printed picture is 491 x 233 CSS pixels, with nothing around it');
    const results = await page.evaluate(() => document.getElementById('LabelLongueurA').getBoundingClientRect().left);
    check(results > 0, 'the results are printed with the picture');
    await page.close();
}

async function offline(browser, start = () => startServer(site), stop = stopServer) {
    const server = await start();
    const context = await browser.newContext();
    const page = await open(context, server.origin);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise(resolve => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
    // The worker kept the files the page had loaded without their coming a
    // second time: the server sent each of them in full once.
    if (server.requests) {
        const requests = server.requests();
        for (const file of ['/', '/razu.js', '/razu.wasm', '/razu-page.js', '/razu.css', '/antenna.png']) {
            const full = requests.filter(request => request === `GET ${file} 200`).length;
            check(full === 1, `${file} was sent in full once, not again for the service worker: ` +
                              JSON.stringify(requests.filter(request => request.startsWith(`GET ${file} `))));
        }
    }
    await stop(server);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    // The browser took the page and each of its files from the kept copy
    // itself, by the worker's routes, without starting the worker.
    const sources = await page.evaluate(() => [...performance.getEntriesByType('navigation'),
                                               ...performance.getEntriesByType('resource')]
        .map(entry => [entry.name, entry.workerFinalSourceType]));
    check(sources.length > 1 && sources.every(([, source]) => source === 'cache'),
          'the reload is served from the kept copy by the routes: ' + JSON.stringify(sources));
    await page.click('#Button1');
    check(JSON.stringify(await labelTexts(page)) === JSON.stringify(results7100),
          'with the network cut and the server stopped, a reload works and computes');
    // The fonts' other parts were kept too: a letter of theirs still draws.
    await page.fill('#EditFr', 'ñ');
    check(await page.evaluate(async () => {
        await document.fonts.ready;
        return document.fonts.check('bold 16px "RAZU Tahoma"', 'ñ');
    }), 'with the network cut, a letter beyond ASCII draws in the bold font\'s other part');
    // A link too, in a new tab: the worker's routes serve the page for it.
    const linked = await open(context, server.origin, '/#3600');
    check(JSON.stringify(await labelTexts(linked)) === JSON.stringify(results3600),
          'with the network cut, a link opens its frequency');
    await context.close();
}

// A new version of the site replaces the kept one at the next visit.
async function newVersion(browser, scratch) {
    const copy = path.join(scratch, 'site');
    fs.cpSync(site, copy, {recursive: true});
    const server = await startServer(copy);
    const context = await browser.newContext();
    const page = await open(context, server.origin);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const before = await page.evaluate(() => caches.keys());
    const worker = path.join(copy, 'sw.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/razu-[0-9.]+'/, "razu-999.0.0'"));
    fs.appendFileSync(path.join(copy, 'razu.css'), '/* the next version */\n');
    // Published later than the first visit: the server's dates, to the
    // second, tell the files apart.
    const later = new Date(Date.now() + 10000);
    for (const file of [worker, path.join(copy, 'razu.css')])
        fs.utimesSync(file, later, later);
    await page.reload();
    // The new worker installs and then drops the old cache.
    for (let tries = 0; tries < 200; ++tries) {
        const names = await page.evaluate(() => caches.keys());
        if (names.length === 1 && names[0] === 'razu-999.0.0')
            break;
        await new Promise(resolve => setTimeout(resolve, 100));
    }
    const css = await page.evaluate(async () => {
        const kept = await caches.match('razu.css');
        return kept ? kept.text() : '';
    });
    check(before.length === 1 && before[0] !== 'razu-999.0.0' && css.includes('the next version'),
          'a new version replaces the kept site: ' + JSON.stringify(before));
    await context.close();
    await stopServer(server);
}

// The hosting example: nginx with the published settings, what it sends
// for each kind of file, and the page's steps behind it.
function headersOf(url) {
    return new Promise((resolve, reject) => {
        require('http').get(url, {headers: {'Accept-Encoding': 'gzip'}}, response => {
            response.resume();
            resolve(response.headers);
        }).on('error', reject);
    });
}

async function behindNginx(browser, helper, diagram, scratch) {
    const settings = path.join(__dirname, '..', '..', 'web', 'hosting', 'nginx-razu.conf');
    const start = () => startNginx(site, settings, scratch);
    const server = await start();
    try {
        const files = [
            {file: '', type: 'text/html; charset=utf-8', gzip: true, cache: 'no-cache'},
            {file: 'razu.wasm', type: 'application/wasm', gzip: true, cache: 'no-cache'},
            {file: 'razu.js', type: 'application/javascript; charset=utf-8', gzip: true, cache: 'no-cache'},
            {file: 'sw.js', type: 'application/javascript; charset=utf-8', gzip: true, cache: 'no-cache'},
            {file: 'manifest.webmanifest', type: 'application/manifest+json; charset=utf-8', gzip: true,
             cache: 'no-cache'},
            {file: 'tahoma-start.woff2', type: 'font/woff2', gzip: false, cache: 'no-cache'},
            {file: 'antenna.png', type: 'image/png', gzip: false, cache: 'max-age=604800'},
        ];
        for (const f of files) {
            const headers = await headersOf(server.origin + '/' + f.file);
            const got = {type: headers['content-type'], gzip: headers['content-encoding'] === 'gzip',
                         cache: headers['cache-control'], policy: headers['content-security-policy'] || ''};
            check(got.type === f.type && got.gzip === f.gzip && got.cache === f.cache &&
                  got.policy.includes("script-src 'self' 'wasm-unsafe-eval'") &&
                  got.policy.includes("frame-ancestors 'none'"),
                  `nginx sends ${f.file || 'the page'} as ${f.type}, ${f.gzip ? '' : 'not '}compressed, ` +
                  `${f.cache}, with the policy: ${JSON.stringify(got)}`);
        }
        const context = await browser.newContext({viewport: {width: 1280, height: 800}, serviceWorkers: 'block'});
        await startState(context, server.origin, helper, diagram);
        await calculations(context, server.origin);
        await context.close();
    } finally {
        await stopNginx(server);
    }
    await offline(browser, start, stopNginx);
}

async function main() {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'razu-web-'));
    if (shots)
        fs.mkdirSync(shots, {recursive: true});
    const browser = await chromium.launch({
        executablePath: process.env.RAZU_CHROMIUM || '/usr/bin/chromium',
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--font-render-hinting=none'],
    });
    const server = await startServer(site);
    try {
        const helper = await browser.newPage();
        const diagram = await pixelsOf(helper, fs.readFileSync(path.join(site, 'antenna.png')));
        const context = await browser.newContext({viewport: {width: 1280, height: 800}, serviceWorkers: 'block'});
        const steps = [
            ['start state', () => startState(context, server.origin, helper, diagram)],
            ['fonts on demand', () => fontsOnDemand(context, server.origin)],
            ['Calcul and the error box', () => calculations(context, server.origin)],
            ['keys', () => keys(context, server.origin)],
            ['the locale\'s separator', () => locale(browser, server.origin)],
            ['screens', () => screens(browser, server.origin, helper, diagram)],
            ['phones', () => phones(browser, server.origin)],
            ['the cut list', () => cutList(browser, server.origin)],
            ['links', () => links(browser, server.origin)],
            ['accessibility audits', () => audits(browser, server.origin)],
            ['a long session', () => longSession(browser, server.origin)],
            ['printing', () => printing(context, server.origin, helper, diagram, scratch)],
            ['offline', () => offline(browser)],
            ['a new version', () => newVersion(browser, scratch)],
            ['behind nginx', () => behindNginx(browser, helper, diagram, scratch)],
        ];
        // RAZU_WEB_ONLY=name,name runs only those steps.
        const only = process.env.RAZU_WEB_ONLY ? process.env.RAZU_WEB_ONLY.split(',') : null;
        for (const [name, step] of steps) {
            if (only && !only.includes(name))
                continue;
            const before = failures;
            try {
                await step();
            } catch (error) {
                check(false, name + ': ' + error.stack);
            }
            console.log((failures === before ? 'ok   ' : 'FAIL ') + name);
        }
    } finally {
        await stopServer(server);
        await browser.close();
        fs.rmSync(scratch, {recursive: true, force: true});
    }
    console.log(failures === 0 ? 'web page: all passed' : `web page: ${failures} failed`);
    process.exit(failures === 0 ? 0 : 1);
}

main().catch(error => {
    console.error(error);
    process.exit(1);
});
