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

const {describe, test, before, after} = require('node:test');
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

// A step of the run: skipped when RAZU_WEB_ONLY leaves it out, and failed
// when a page it watched did something wrong.
function step(name, run) {
    const skip = only && !only.includes(name) ? 'not in RAZU_WEB_ONLY' : false;
    test(name, {skip}, async t => {
        const from = session.problems.length;
        await run(t);
        assertNoProblems(session, from);
    });
}

describe('web page', () => {
    before(() => session.start());
    after(() => session.stop());

    describe('the window', () => {
        step('start state', t => windowSteps.startState(t, session));
        step('Calcul and the error box', t => windowSteps.calculations(t, session, cases));
        step('keys', t => windowSteps.keys(t, session, cases));
        step('the locale\'s separator', t => windowSteps.locale(t, session, cases));
        step('screens', t => windowSteps.screens(t, session));
    });
    describe('phones', () => {
        step('phones', t => phone.phones(t, session, cases));
        step('the cut list', t => phone.cutList(t, session, cases));
        step('links', t => phone.links(t, session, cases));
    });
    step('accessibility audits', t => audits(t, session, cases));
    step('a long session', t => longSession(t, session, cases));
    step('printing', t => printing(t, session));
    describe('offline', () => {
        step('offline', t => offline(t, session, cases));
        step('a new version', t => newVersion(t, session));
    });
    step('behind nginx', t => behindNginx(t, session, cases));
});
