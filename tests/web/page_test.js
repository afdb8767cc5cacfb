// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The web page in a real browser: Debian's Chromium, driven by
// playwright-core, against the site served on 127.0.0.1 by a server this
// test starts and stops by its process id. The steps are node:test tests,
// in the modules of page/ by what they test, run in this order in one
// browser; their cases come from the case table.
//
//   node page_test.js SITE_FOLDER
//
// RAZU_CASES names the case table (tests/cases/cases.json), RAZU_CHROMIUM
// the browser, RAZU_NGINX the nginx the hosting example is tried with,
// RAZU_NODE_MODULES the folder holding playwright-core and axe-core;
// RAZU_WEB_SHOTS, when set, a folder for screenshots to look at;
// RAZU_WEB_ONLY, a comma-separated list of the steps to run.
'use strict';

const {test} = require('node:test');
const path = require('path');
const {Session, loadCases, assertNoProblems} = require('./page/helpers.js');
const windowSteps = require('./page/window.js');
const phone = require('./page/phone.js');
const {audits} = require('./page/audits.js');
const {longSession} = require('./page/long_session.js');
const {printing} = require('./page/printing.js');
const {offline, newVersion} = require('./page/offline.js');
const {behindNginx} = require('./page/hosting.js');

if (!process.argv[2])
    throw new Error('usage: node page_test.js SITE_FOLDER');
const cases = loadCases(process.env.RAZU_CASES);
const session = new Session(path.resolve(process.argv[2]), process.env.RAZU_WEB_SHOTS);
const only = process.env.RAZU_WEB_ONLY ? process.env.RAZU_WEB_ONLY.split(',') : null;

// A step of the run, a subtest of `t`: skipped when RAZU_WEB_ONLY leaves it
// out, and failed when a page it watched did something wrong.
function step(t, name, run) {
    const skip = only && !only.includes(name) ? 'not in RAZU_WEB_ONLY' : false;
    return t.test(name, {skip}, async t => {
        const from = session.problems.length;
        await run(t);
        assertNoProblems(session, from);
    });
}

// One test holding the steps as subtests, in order, with the browser and
// the server started before them and stopped after: no more than Node 18's
// node:test has.
test('web page', async t => {
    try {
        await session.start();
        await t.test('the window', async t => {
            await step(t, 'start state', t => windowSteps.startState(t, session));
            await step(t, 'fonts on demand', t => windowSteps.fontsOnDemand(t, session));
            await step(t, 'Calcul and the error box', t => windowSteps.calculations(t, session, cases));
            await step(t, 'keys', t => windowSteps.keys(t, session, cases));
            await step(t, 'the locale\'s separator', t => windowSteps.locale(t, session, cases));
            await step(t, 'screens', t => windowSteps.screens(t, session));
        });
        await t.test('phones', async t => {
            await step(t, 'phones', t => phone.phones(t, session, cases));
            await step(t, 'the cut list', t => phone.cutList(t, session, cases));
            await step(t, 'links', t => phone.links(t, session, cases));
        });
        await step(t, 'accessibility audits', t => audits(t, session, cases));
        await step(t, 'a long session', t => longSession(t, session, cases));
        await step(t, 'printing', t => printing(t, session));
        await t.test('offline', async t => {
            await step(t, 'offline', t => offline(t, session, cases));
            await step(t, 'a new version', t => newVersion(t, session));
        });
        await step(t, 'behind nginx', t => behindNginx(t, session, cases));
    } finally {
        await session.stop();
    }
});
