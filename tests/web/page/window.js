// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The window on a desktop: its start state, Calcul and the error box over
// the case table, the keys, the locale's separator, and its layout at
// several device pixel ratios.
'use strict';

const assert = require('node:assert/strict');
const {form, resultLabels, resultPlaces, startText, pixelsOf, componentRects, differingPixels, labelTexts,
       calcul} = require('./helpers.js');

const errorBoxOpen = page => page.evaluate(() => document.getElementById('error-box').open);
// A text field drops line breaks from what it is given: a case holding one
// is not the page's to check.
const fieldTakes = text => !/[\r\n]/.test(text);
const noLineBreak = row => (fieldTakes(row.text) ? false : 'a text field holds no line break');

async function startState(t, s, context = s.context, origin = s.origin) {
    const page = await s.open(context, origin);
    await t.test('the title and the field', async () => {
        assert.equal(await page.title(), '***RAZU@VAK***', 'the title is the form\'s caption');
        const field = await page.evaluate(() => {
            const f = document.getElementById('EditFr');
            return {value: f.value, focused: document.activeElement === f, start: f.selectionStart, end: f.selectionEnd};
        });
        assert.ok(field.value === startText && field.focused && field.start === 0 && field.end === startText.length,
                  'the field starts with 7100, focused and selected: ' + JSON.stringify(field));
        assert.ok((await labelTexts(page)).every(text => text === ''), 'the results start empty');
    });
    await t.test('the fonts', async () => {
        // Tahoma from the system, or the page's own asked for before the
        // window was built rather than once it is laid out: of each weight, the
        // part that holds the window's characters, and not the rest.
        const fonts = await page.evaluate(() => ({
            requested: performance.getEntriesByType('resource').filter(e => /\.woff2$/.test(e.name))
                .map(e => [e.name.replace(/^.*\//, ''), e.startTime]).sort(),
            ready: performance.getEntriesByName('razu-ready')[0].startTime,
            local: document.fonts.check('16px "RAZU Tahoma"'),
        }));
        assert.ok(fonts.requested.length ? JSON.stringify(fonts.requested.map(([name]) => name)) ===
                                           JSON.stringify(['tahoma-start.woff2', 'tahomabd-start.woff2']) &&
                                           fonts.requested.every(([, start]) => start < fonts.ready)
                                         : fonts.local,
                  'the fonts are the system\'s or their start-up parts asked for before the window is ready: ' +
                  JSON.stringify(fonts));
    });
    await t.test('what screen readers read', async () => {
        const names = await page.evaluate(() => ['EditFr', 'Button1', 'Button2'].map(
            id => document.getElementById(id).getAttribute('aria-label')));
        assert.deepEqual(names, ['Fréquence en kilohertz', 'Calcul des longueurs', 'Print : imprimer la fenêtre'],
                         'the controls\' accessible names');
        // Each result is announced when it changes, with what it measures.
        const results = await page.evaluate(names => names.map(name => {
            const label = document.getElementById(name);
            return [label.getAttribute('role'), label.getAttribute('aria-live'),
                    label.getAttribute('aria-description')];
        }), resultLabels);
        assert.ok(results.every(([role, live]) => role === 'status' && live === 'polite') &&
                  results[0][2] === 'Longueur du fil inférieur' && results[1][2] === 'Écartement entre les deux fils',
                  'the results are live regions described by what they measure: ' + JSON.stringify(results));
    });
    await t.test('the diagram\'s pixels', async () => {
        const box = await page.locator('#RAZU').boundingBox();
        const shot = await pixelsOf(s.helper, await page.screenshot({clip: {x: box.x, y: box.y, width: form.width,
                                                                             height: form.height}}));
        const rects = await componentRects(page);
        const {differing, compared} = differingPixels(s.diagram, shot, rects, 0, 0, 1, 0);
        assert.ok(compared > 100000 && differing === 0,
                  `the diagram's pixels outside the components: ${differing} of ${compared} differ`);
        if (s.shots)
            await page.screenshot({path: s.shot('desktop-1280x800.png')});
    });
    await page.close();
}

// A character the window does not draw at start comes in the same font from
// the rest of it, which is fetched only then: of the field's weight alone.
async function fontsOnDemand(t, s, context = s.context, origin = s.origin) {
    const page = await s.open(context, origin);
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
    await t.test('the other parts fetched only for their letters', {skip: before.files.length ? false :
                                                                     'the system has Tahoma'}, () => {
        assert.ok(JSON.stringify(before.files) === JSON.stringify(['tahoma-start.woff2', 'tahomabd-start.woff2']) &&
                  !before.drawn,
                  'at start the fonts\' other parts are neither fetched nor loaded: ' + JSON.stringify(before));
        assert.ok(JSON.stringify(after.files) ===
                  JSON.stringify(['tahoma-start.woff2', 'tahomabd-rest.woff2', 'tahomabd-start.woff2']) && after.drawn,
                  'a letter beyond ASCII typed into the field brings the bold font\'s other part, and only it: ' +
                  JSON.stringify(after));
    });
    await page.close();
}

// Calcul over the case table: each worked case with the decimal point, the
// texts that change nothing, then the bad texts and the error box.
async function calculations(t, s, cases, context = s.context, origin = s.origin) {
    const page = await s.open(context, origin);
    for (const row of cases.withPoint) {
        await t.test(`Calcul of ${row.name}`, {skip: noLineBreak(row)}, async () => {
            await calcul(page, row.text);
            assert.deepEqual(await labelTexts(page), row.metres, row.name);
            assert.ok(!(await errorBoxOpen(page)), row.name + ': no dialog');
        });
    }
    const shown = cases.withPoint.filter(row => fieldTakes(row.text)).at(-1);
    for (const row of cases.no_change) {
        await t.test(`${row.name} changes nothing`, {skip: noLineBreak(row)}, async () => {
            await calcul(page, row.text);
            assert.deepEqual(await labelTexts(page), shown.metres, `${row.name} changes nothing`);
            assert.ok(!(await errorBoxOpen(page)), row.name + ': no dialog');
        });
    }

    const start = cases.worked(startText);
    await t.test('the window\'s layout', async () => {
        await calcul(page, start.text);
        assert.deepEqual(await labelTexts(page), start.metres, start.name);
        // Each result keeps its left and top edges, and sizes itself to its
        // text.
        const rects = await componentRects(page);
        resultLabels.forEach((name, i) => {
            const r = rects.find(rect => rect.id === name);
            assert.ok(Math.abs(r.left - resultPlaces[i][0]) < 0.01 && Math.abs(r.top - resultPlaces[i][1]) < 0.01,
                      `${name} stands at ${resultPlaces[i]}: ${r.left},${r.top}`);
            assert.ok(r.right - r.left > 30 && r.right - r.left < 60,
                      `${name} is as wide as its text: ${r.right - r.left}`);
        });
        // The field, its unit and the buttons at their places and sizes.
        const controls = [['EditFr', 312, 97, 75, 27], ['Button1', 312, 130, 49, 27], ['Button2', 367, 130, 50, 27]];
        for (const [name, left, top, width, height] of controls) {
            const r = rects.find(rect => rect.id === name);
            assert.ok(r.left === left && r.top === top && r.right - r.left === width && r.bottom - r.top === height,
                      `${name} at ${left},${top}, ${width} x ${height}: ${JSON.stringify(r)}`);
        }
        const unit = rects.find(rect => rect.id === 'Label1');
        assert.ok(unit.left === 400 && unit.top === 98, 'KHz at 400,98: ' + JSON.stringify(unit));
        if (s.shots)
            await page.locator('#form').screenshot({path: s.shot('after-3600-then-7100.png')});
    });

    const megabyte = '1'.repeat(1 << 20);
    const errors = [
        ...cases.bad_text.map(row => ({...row, skip: noLineBreak(row)})),
        // Texts the table does not hold: a megabyte, whose message is
        // shortened; and what the module's answer must escape or carry
        // through as it is, typed in the page, where an unpaired surrogate
        // stays one (only a JavaScript string holds one).
        {text: megabyte, name: 'a megabyte'},
        {units: [0x22, 0x5c, 0x09, 0x01, 0xd800],
         message: "''\"\\\t\u0001\ud800'' n'est pas une valeur entière valide.",
         name: 'a quote, a backslash, control characters and an unpaired surrogate'},
    ];
    // A text's UTF-16 units, which come back from the page as they are.
    const unitsOf = text => Array.from({length: text.length}, (_, i) => text.charCodeAt(i)).join(',');
    for (const e of errors) {
        await t.test(`the error box for ${e.name}`, {skip: e.skip || false}, async () => {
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
            if (s.shots && e === errors[0])
                await page.screenshot({path: s.shot('dialog.png')});
            // Closed before anything is asserted, so that the next text
            // meets the page as it would.
            await page.keyboard.press('Enter');
            const after = await page.evaluate(() => ({open: document.getElementById('error-box').open,
                                                       focused: document.activeElement.id}));
            const results = await labelTexts(page);
            assert.equal(box.caption, 'razu', e.name + ': the caption is razu');
            assert.equal(box.elements, 0, e.name + ': the message is text, not markup');
            assert.equal(box.focused, 'error-ok', e.name + ': OK has the focus');
            if (e.message)
                assert.equal(box.units, unitsOf(e.message), e.name + ': the message: ' + JSON.stringify(box.text));
            else
                assert.ok(box.text.length <= 2001 && box.text.startsWith("''1111") && box.text.includes('\u2026') &&
                          box.text.endsWith("'' n'est pas une valeur entière valide."),
                          e.name + ': the message shortened around an ellipsis: ' + box.text.length);
            assert.ok(!after.open && after.focused === 'Button1',
                      e.name + ': Enter closes the box and the focus comes back: ' + JSON.stringify(after));
            assert.deepEqual(results, start.metres, e.name + ': the results stay as they were');
        });
    }
    await t.test('the page goes on after the errors', async () => {
        const next = cases.worked('3600');
        await calcul(page, next.text);
        assert.deepEqual(await labelTexts(page), next.metres, 'the page goes on after the errors');
    });
    await page.close();
}

async function keys(t, s, cases) {
    const page = await s.open(s.context, s.origin);
    const start = cases.worked(startText);
    const next = cases.worked('3600');
    await page.keyboard.press('Enter');
    assert.ok((await labelTexts(page)).every(text => text === ''), 'Enter in the field does nothing');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1', 'Tab goes to Calcul');
    await page.keyboard.press('Space');
    assert.deepEqual(await labelTexts(page), start.metres, 'Space presses Calcul');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Button2', 'then to Print');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    const field = await page.evaluate(() => {
        const f = document.getElementById('EditFr');
        return document.activeElement === f && f.selectionStart === 0 && f.selectionEnd === f.value.length;
    });
    assert.ok(field, 'back in the field, its text is selected');
    await page.keyboard.type(next.text);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    assert.deepEqual(await labelTexts(page), next.metres, 'typing replaces the text; Enter presses Calcul');
    await page.close();
}

// The worked cases with the decimal comma, in a French browser: the field's
// start text as it stands, then each case typed.
async function locale(t, s, cases) {
    const context = await s.browser.newContext({locale: 'fr-FR', serviceWorkers: 'block'});
    const page = await s.open(context, s.origin);
    const start = cases.worked(startText, ',');
    await t.test('the start text', async () => {
        await page.click('#Button1');
        assert.deepEqual(await labelTexts(page), start.metres, 'fr-FR gives the decimal comma');
    });
    for (const row of cases.calcul.filter(r => r.separator === ',' && r !== start)) {
        await t.test(`Calcul of ${row.name}`, {skip: noLineBreak(row)}, async () => {
            await calcul(page, row.text);
            assert.deepEqual(await labelTexts(page), row.metres, 'fr-FR gives the decimal comma');
        });
    }
    await context.close();
}

// The layout at 1, 1.5 and 2 device pixels per CSS pixel, and the diagram
// drawn pixel for pixel.
async function screens(t, s) {
    let layoutAtOne = null;
    for (const scale of [1, 1.5, 2]) {
        await t.test(`at ${scale} device pixels`, async () => {
            const context = await s.browser.newContext({viewport: {width: 1280, height: 800},
                                                        deviceScaleFactor: scale, serviceWorkers: 'block'});
            try {
                const page = await s.open(context, s.origin);
                await page.click('#Button1');
                const rects = await componentRects(page);
                if (scale === 1)
                    layoutAtOne = rects;
                else
                    assert.deepEqual(rects, layoutAtOne, `the layout at ${scale} device pixels is unchanged`);
                if (scale === 2) {
                    const box = await page.locator('#RAZU').boundingBox();
                    const shot = await pixelsOf(s.helper, await page.screenshot({
                        clip: {x: box.x, y: box.y, width: form.width, height: form.height}, scale: 'device'}));
                    const {differing, compared} = differingPixels(s.diagram, shot, rects, 0.5, 0.5, 2, 0);
                    assert.ok(shot.width === 2 * form.width && differing === 0,
                              `at 2 device pixels each diagram pixel is doubled: ${differing} of ${compared} differ`);
                    if (s.shots)
                        await page.locator('#form').screenshot({path: s.shot('dpr2.png')});
                }
            } finally {
                await context.close();
            }
        });
    }
}

module.exports = {startState, fontsOnDemand, calculations, keys, locale, screens};
