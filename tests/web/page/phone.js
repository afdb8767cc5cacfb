// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The page on phones: the layout measured for a thumb and an eye, the cut
// list under the window, and links that open a frequency.
'use strict';

const assert = require('node:assert/strict');
const {form, resultLabels, resultPlaces, startText, pixelsOf, labelTexts, calcul, cutListOf,
       cutRows} = require('./helpers.js');

const errorBoxOpen = page => page.evaluate(() => document.getElementById('error-box').open);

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

function assertPhoneLayout(layout, what) {
    const {viewport} = layout;
    assert.ok(layout.scrollWidth <= viewport.width, `${what}: no sideways scrolling: ${layout.scrollWidth}`);
    assert.ok(layout.scrollHeight <= viewport.height, `${what}: nothing below the screen: ${layout.scrollHeight}`);
    const off = layout.boxes.filter(b => b.left < 0 || b.top < 0 || b.right > viewport.width + 0.01 ||
                                         b.bottom > viewport.height + 0.01);
    assert.deepEqual(off, [], `${what}: nothing off the screen`);
    const small = layout.controls.filter(c => c.width < 44 || c.height < 44);
    assert.ok(layout.controls.length >= 3 && small.length === 0,
              `${what}: every control is at least 44 x 44 to touch: ${JSON.stringify(small)}`);
    const tiny = layout.textSizes.filter(t => t.size < 12 - 0.01);
    assert.ok(layout.textSizes.length >= 3 && tiny.length === 0,
              `${what}: no text under 12 pixels: ${JSON.stringify(tiny)}`);
    // Overlapping controls would take each other's touches.
    const c = layout.controls.filter(control => control.id !== 'error-ok');
    for (let i = 0; i < c.length; ++i)
        for (let j = i + 1; j < c.length; ++j)
            assert.ok(c[i].right <= c[j].left || c[j].right <= c[i].left || c[i].bottom <= c[j].top ||
                      c[j].bottom <= c[i].top, `${what}: ${c[i].id} and ${c[j].id} do not overlap`);
    assert.ok(Math.abs(layout.picture.height / layout.picture.width - form.height / form.width) < 0.01,
              `${what}: the diagram keeps its proportions: ${JSON.stringify(layout.picture)}`);
}

async function phones(t, s, cases) {
    const sizes = [
        {what: 'a 360 x 640 phone (portrait)', viewport: {width: 360, height: 640}, shot: 'phone-360x640.png'},
        {what: 'a 640 x 360 phone (landscape)', viewport: {width: 640, height: 360}, shot: 'phone-640x360.png'},
        // A desktop window narrower than the window takes the same layout.
        {what: 'a 400-pixel desktop window', viewport: {width: 400, height: 700}, mouse: true,
         shot: 'narrow-400x700.png'},
    ];
    const start = cases.worked(startText);
    const next = cases.worked('3600');
    for (const size of sizes) {
        await t.test(size.what, async () => {
            const context = await s.browser.newContext({viewport: size.viewport, deviceScaleFactor: 2,
                                                        isMobile: !size.mouse, hasTouch: !size.mouse,
                                                        serviceWorkers: 'block'});
            try {
                const page = await s.open(context, s.origin);
                if (size.mouse)
                    page.tap = selector => page.click(selector);
                let layout = await phoneLayout(page);
                assert.ok(layout.inputMode === 'numeric' && layout.fieldType === 'text',
                          `${size.what}: the field asks for a digit keyboard and takes any text`);
                assertPhoneLayout(layout, size.what + ', at start');
                await page.tap('#Button1');
                assert.deepEqual(await labelTexts(page), start.metres, size.what + ': Calcul by touch');
                await page.fill('#EditFr', next.text);
                await page.tap('#Button1');
                assert.deepEqual(await labelTexts(page), next.metres, size.what + ': 3600 by touch');
                layout = await phoneLayout(page);
                assertPhoneLayout(layout, size.what + ', with the results');
                // Each result where it stands on the diagram, scaled with it.
                layout.results.forEach((r, i) => {
                    const x = r.left - layout.picture.left;
                    const y = r.top - layout.picture.top;
                    assert.ok(Math.abs(x - resultPlaces[i][0] * layout.scale) < 0.5 &&
                              Math.abs(y - resultPlaces[i][1] * layout.scale) < 0.5 &&
                              r.right <= layout.picture.right && r.bottom <= layout.picture.bottom,
                              `${size.what}: ${r.id} over the diagram at ${resultPlaces[i]} scaled by ` +
                              `${layout.scale}: ${x},${y}`);
                });
                if (s.shots)
                    await page.screenshot({path: s.shot(size.shot)});
                await page.fill('#EditFr', cases.badText.text);
                await page.tap('#Button1');
                await page.waitForSelector('#error-box[open]');
                layout = await phoneLayout(page);
                assertPhoneLayout(layout, size.what + ', the error box');
                assert.ok(layout.controls.some(control => control.id === 'error-ok'),
                          size.what + ': the box\'s OK is measured');
                if (s.shots)
                    await page.screenshot({path: s.shot(size.shot.replace('.png', '-error.png'))});
                await page.tap('#error-ok');
                assert.ok(!(await errorBoxOpen(page)), size.what + ': OK closes the box');
                assert.deepEqual(await labelTexts(page), next.metres, size.what + ': the results stay after the box');
            } finally {
                await context.close();
            }
        });
    }
}

// The widest blank between inked columns of each fraction of the cut
// list's feet and inches, in CSS pixels, beside the font's size: the
// fraction's characters are found in its text (which screen readers read
// as it is) and read back from a screenshot at the device's pixels.
async function fractionGaps(page, helper) {
    const fractions = await page.evaluate(() => Array.from(document.querySelectorAll('#cut-list dd')).flatMap(dd => {
        const text = dd.firstChild;
        const found = text ? /\d+\/\d+/.exec(text.data) : null;
        if (!found)
            return [];
        const range = document.createRange();
        range.setStart(text, found.index);
        range.setEnd(text, found.index + found[0].length);
        const r = range.getBoundingClientRect();
        return [{text: dd.textContent, fraction: found[0], size: parseFloat(getComputedStyle(dd).fontSize),
                 clip: {x: r.left, y: r.top, width: r.width, height: r.height}}];
    }));
    const scale = await page.evaluate(() => window.devicePixelRatio);
    for (const f of fractions) {
        const shot = await pixelsOf(helper, await page.screenshot({clip: f.clip, scale: 'device'}));
        const inked = [];
        for (let x = 0; x < shot.width; ++x) {
            let ink = false;
            for (let y = 0; y < shot.height && !ink; ++y)
                ink = shot.at(x, y).every(value => value < 128);
            inked.push(ink);
        }
        let widest = 0;
        let blank = 0;
        for (let x = inked.indexOf(true); x >= 0 && x <= inked.lastIndexOf(true); ++x) {
            blank = inked[x] ? 0 : blank + 1;
            widest = Math.max(widest, blank);
        }
        f.gap = widest / scale;
        f.inked = inked.some(ink => ink);
    }
    return fractions;
}

async function cutList(t, s, cases) {
    const phones = [
        {what: 'a 360 x 640 phone', viewport: {width: 360, height: 640}, shot: 'cut-list-360x640.png'},
        {what: 'a 640 x 360 phone', viewport: {width: 640, height: 360}, shot: 'cut-list-640x360.png'},
    ];
    const start = cases.worked(startText);
    const next = cases.worked('3600');
    for (const phone of phones) {
        await t.test(phone.what, async t => {
            const context = await s.browser.newContext({viewport: phone.viewport, deviceScaleFactor: 2,
                                                        isMobile: true, hasTouch: true, serviceWorkers: 'block'});
            try {
                const page = await s.open(context, s.origin);
                assert.ok(!(await cutListOf(page)).shown, `${phone.what}: no cut list before the first Calcul`);
                const steps = [
                    {text: start.text, rows: cutRows(start), what: 'after Calcul'},
                    {text: next.text, rows: cutRows(next), what: 'replaced at the next Calcul'},
                    ...cases.no_change.filter(row => !/[\r\n]/.test(row.text))
                        .map(row => ({text: row.text, rows: cutRows(next), what: `${row.name} leaves it`})),
                    {text: cases.badText.text, rows: cutRows(next), what: 'a wrong field leaves it', error: true},
                ];
                for (const step of steps) {
                    const what = `${phone.what}, ${step.what}`;
                    await t.test(step.what, async () => {
                        await page.fill('#EditFr', step.text);
                        await page.tap('#Button1');
                        if (step.error) {
                            await page.waitForSelector('#error-box[open]');
                            await page.tap('#error-ok');
                        }
                        const list = await cutListOf(page);
                        assert.deepEqual(list.rows, step.rows, what);
                        assert.ok(list.shown && list.smallest >= 16,
                                  `${what}: shown in text of 16 pixels or more: ${list.smallest}`);
                        assert.ok(list.scrollWidth <= list.width && list.outside.length === 0,
                                  `${what}: on the screen, with no sideways scrolling: ${list.scrollWidth}, ` +
                                  JSON.stringify(list.outside));
                        // What a screen reader reads of it: every term and
                        // value.
                        const read = await page.locator('#cut-list').ariaSnapshot();
                        const unread = step.rows.flat().filter(text => !read.includes(text));
                        assert.deepEqual(unread, [], `${what}: read by screen readers: ${read}`);
                        if (s.shots && step.text === next.text)
                            await page.screenshot({path: s.shot(phone.shot)});
                    });
                }
                assert.deepEqual(await labelTexts(page), next.metres, `${phone.what}: the window shows the same lengths`);
                // Each fraction of an inch of the worked cases drawn as a
                // fraction, with no gap after the slash, and read as the
                // core wrote it: the cases that bring a fraction not seen
                // before.
                const seen = new Set();
                const bringing = cases.withPoint.filter(r => r.feet && !/[\r\n]/.test(r.text)).filter(r => {
                    const fresh = r.feet.map(text => /\d+\/\d+/.exec(text)?.[0]).filter(f => f && !seen.has(f));
                    fresh.forEach(f => seen.add(f));
                    return fresh.length > 0;
                });
                assert.ok(bringing.length > 0, 'the case table holds a fraction of an inch');
                for (const row of bringing) {
                    await t.test(`the fractions of ${row.name}`, async () => {
                        await page.fill('#EditFr', row.text);
                        await page.tap('#Button1');
                        assert.deepEqual((await cutListOf(page)).rows, cutRows(row), row.name);
                        const read = await page.locator('#cut-list').ariaSnapshot();
                        assert.deepEqual(row.feet.filter(text => !read.includes(text)), [],
                                         `${row.name}: read whole by screen readers: ${read}`);
                        const fractions = await fractionGaps(page, s.helper);
                        assert.equal(fractions.length, row.feet.filter(text => /\d\/\d/.test(text)).length,
                                     `${row.name}: every fraction measured: ${JSON.stringify(fractions)}`);
                        const gapped = fractions.filter(f => !f.inked || f.gap >= 0.15 * f.size);
                        assert.deepEqual(gapped, [], `${row.name}: the fractions are drawn without a gap`);
                    });
                }
                await page.emulateMedia({media: 'print'});
                assert.ok(!(await cutListOf(page)).takesRoom, `${phone.what}: the cut list is not printed`);
            } finally {
                await context.close();
            }
        });
    }
    // The desktop window is all there is.
    await t.test('the desktop', async () => {
        const context = await s.browser.newContext({viewport: {width: 1280, height: 800}, serviceWorkers: 'block'});
        try {
            const page = await s.open(context, s.origin);
            await calcul(page, next.text);
            assert.ok(!(await cutListOf(page)).takesRoom && (await page.locator('#cut-list').ariaSnapshot()) === '',
                      'the desktop page shows no cut list, and it takes no room');
        } finally {
            await context.close();
        }
    });
}

// A link that opens a frequency, and the address that Calcul leaves.
async function links(t, s, cases) {
    const context = await s.browser.newContext({viewport: {width: 360, height: 640}, isMobile: true, hasTouch: true,
                                                serviceWorkers: 'block'});
    const state = page => page.evaluate(() => ({
        field: document.getElementById('EditFr').value,
        box: document.getElementById('error-box').open,
        hash: location.hash,
        history: history.length,
    }));
    const next = cases.worked('3600');
    try {
        await t.test('#3600', async () => {
            const page = await s.open(context, s.origin, '/#3600');
            const opened = await state(page);
            assert.ok(opened.field === '3600' && !opened.box && opened.hash === '#3600',
                      '#3600 opens 3600: ' + JSON.stringify(opened));
            assert.deepEqual(await labelTexts(page), next.metres, '#3600 opens its lengths');
            assert.deepEqual((await cutListOf(page)).rows, cutRows(next), '#3600 opens its cut list');
            await page.close();
        });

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
            await t.test(`${link} (${what})`, async () => {
                const page = await s.open(context, s.origin, '/' + link);
                const opened = await state(page);
                assert.ok(opened.field === startText && !opened.box &&
                          (await labelTexts(page)).every(text => text === '') && !(await cutListOf(page)).shown,
                          `${link} (${what}) opens the page as it starts: ${JSON.stringify(opened)}`);
                await page.close();
            });
        }

        // Calcul writes the frequency as the core read it into the address,
        // in place of the history's entry; no lengths, no change.
        await t.test('the address Calcul leaves', async t => {
            const page = await s.open(context, s.origin);
            const start = await state(page);
            let hash = start.hash;
            const calculs = [
                ...cases.withPoint.filter(row => !/[\r\n]/.test(row.text))
                    .map(row => ({text: row.text, frequency: row.frequency_khz})),
                ...cases.no_change.filter(row => !/[\r\n]/.test(row.text)).map(row => ({text: row.text})),
                {text: cases.badText.text, error: true},
            ];
            for (const c of calculs) {
                if (c.frequency !== undefined)
                    hash = '#' + c.frequency;
                await t.test(`Calcul of ${JSON.stringify(c.text)}`, async () => {
                    await calcul(page, c.text);
                    if (c.error) {
                        await page.waitForSelector('#error-box[open]');
                        await page.keyboard.press('Enter');
                    }
                    const after = await state(page);
                    assert.ok(after.hash === hash && after.history === start.history,
                              `Calcul of ${JSON.stringify(c.text)} leaves ${hash} and adds no history entry: ` +
                              JSON.stringify(after));
                });
            }
            // A link followed within the page opens its frequency too.
            await t.test('a new hash', async () => {
                await page.evaluate(() => { location.hash = '#3600'; });
                await page.waitForFunction(() => document.getElementById('EditFr').value === '3600');
                assert.deepEqual(await labelTexts(page), next.metres, 'a new hash opens its frequency');
            });
        });
    } finally {
        await context.close();
    }
}

module.exports = {phones, cutList, links};
