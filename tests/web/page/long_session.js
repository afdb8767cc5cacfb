// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// A long session: 1000 Calcul of changing frequencies and 100 error boxes,
// through the page's own events. Once warm, neither the page's JavaScript
// heap nor the module's memory grows, and no node or listener piles up.
'use strict';

const assert = require('node:assert/strict');
const {labelTexts, calcul} = require('./helpers.js');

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

async function longSession(t, s, cases) {
    const context = await s.browser.newContext({viewport: {width: 1280, height: 800}, serviceWorkers: 'block'});
    try {
        await context.addInitScript(keepModule);
        const page = await s.open(context, s.origin);
        const cdp = await context.newCDPSession(page);
        await cdp.send('Performance.enable');
        // Calcul `calculs` times from frequency number `first` on, with an
        // error box (of one of ten lengths) after every tenth.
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
        // Warm once the engine's own tables have grown to the session's
        // size, which takes it a little over a hundred Calcul with their
        // answers.
        const warmBoxes = await run(0, 200);
        const warm = await measure();
        const boxes = warmBoxes + await run(200, 800);
        const after = await measure();
        const what = `warm ${JSON.stringify(warm)}, after 1000 ${JSON.stringify(after)}`;
        t.diagnostic('long session: ' + what);
        await t.test('100 error boxes', () => {
            assert.equal(boxes, 100, 'the long session showed 100 error boxes');
        });
        await t.test('no node or listener piles up', () => {
            assert.ok(after.nodes <= warm.nodes && after.listeners <= warm.listeners,
                      'no node or listener piles up: ' + what);
        });
        await t.test('the module\'s memory stays flat', () => {
            assert.ok(after.allocated <= warm.allocated && after.memory === warm.memory,
                      "the module's memory stays flat: " + what);
        });
        await t.test('the page\'s JavaScript heap stays flat', () => {
            // A leak of a hundred bytes a Calcul would show; the collector's
            // bookkeeping moves by less.
            assert.ok(after.jsHeap - warm.jsHeap < 64 * 1024, "the page's JavaScript heap stays flat: " + what);
        });
        await t.test('the last error box and results', async () => {
            const bad = cases.badText;
            await calcul(page, bad.text);
            await page.waitForSelector('#error-box[open]');
            assert.equal(await page.evaluate(() => document.getElementById('error-text').textContent), bad.message,
                         'the last error box is right');
            await page.keyboard.press('Enter');
            const next = cases.worked('3600');
            await calcul(page, next.text);
            assert.deepEqual(await labelTexts(page), next.metres, 'the last results are right');
        });
    } finally {
        await context.close();
    }
}

module.exports = {longSession};
