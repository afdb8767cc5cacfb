// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// axe-core, as a peer would run it: the page at start, after Calcul and
// with the error box open, in the desktop window and on a phone.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {calcul} = require('./helpers.js');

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

async function audits(t, s, cases) {
    const layouts = [
        {what: 'the desktop window', options: {viewport: {width: 1280, height: 800}}},
        {what: 'a 360 x 640 phone', options: {viewport: {width: 360, height: 640}, isMobile: true, hasTouch: true}},
    ];
    const states = [
        {what: 'at start', reach: async () => {}},
        {what: 'after Calcul', reach: page => calcul(page, cases.worked('3600').text)},
        {what: 'with the error box open', reach: async page => {
            await calcul(page, cases.badText.text);
            await page.waitForSelector('#error-box[open]');
        }},
    ];
    for (const layout of layouts) {
        await t.test(layout.what, async t => {
            const context = await s.browser.newContext({...layout.options, serviceWorkers: 'block'});
            try {
                const page = await s.open(context, s.origin);
                for (const state of states) {
                    await t.test(state.what, async () => {
                        await state.reach(page);
                        const {passes, violations} = await axeViolations(page);
                        assert.ok(passes > 10 && violations.length === 0,
                                  `axe, ${layout.what}, ${state.what}: ${passes} rules pass; violations: ` +
                                  violations.join('; '));
                    });
                }
            } finally {
                await context.close();
            }
        });
    }
}

module.exports = {audits};
