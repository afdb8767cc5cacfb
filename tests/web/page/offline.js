// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The site kept by its service worker: a reload, a Calcul and a link with
// the network cut and the server stopped; and a new version of the site
// replacing the kept one at the next visit.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const {startServer, stopServer} = require('../static_server.js');
const {startText, labelTexts} = require('./helpers.js');

async function offline(t, s, cases, start = () => startServer(s.site), stop = stopServer) {
    const server = await start();
    const context = await s.browser.newContext();
    try {
        const page = await s.open(context, server.origin);
        await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            if (!navigator.serviceWorker.controller)
                await new Promise(resolve => navigator.serviceWorker.addEventListener('controllerchange', resolve));
        });
        // The worker kept the files the page had loaded without their coming
        // a second time: the server sent each of them in full once.
        if (server.requests) {
            const requests = server.requests();
            for (const file of ['/', '/razu.js', '/razu.wasm', '/razu-page.js', '/razu.css', '/antenna.png']) {
                const full = requests.filter(request => request === `GET ${file} 200`).length;
                assert.equal(full, 1, `${file} was sent in full once, not again for the service worker: ` +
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
        assert.ok(sources.length > 1 && sources.every(([, source]) => source === 'cache'),
                  'the reload is served from the kept copy by the routes: ' + JSON.stringify(sources));
        await page.click('#Button1');
        assert.deepEqual(await labelTexts(page), cases.worked(startText).metres,
                         'with the network cut and the server stopped, a reload works and computes');
        // The fonts' other parts were kept too: a letter of theirs still draws.
        await page.fill('#EditFr', 'ñ');
        assert.ok(await page.evaluate(async () => {
            await document.fonts.ready;
            return document.fonts.check('bold 16px "RAZU Tahoma"', 'ñ');
        }), 'with the network cut, a letter beyond ASCII draws in the bold font\'s other part');
        // A link too, in a new tab: the worker's routes serve the page for it.
        const linked = await s.open(context, server.origin, '/#3600');
        assert.deepEqual(await labelTexts(linked), cases.worked('3600').metres,
                         'with the network cut, a link opens its frequency');
    } finally {
        await context.close();
    }
}

// A new version of the site replaces the kept one at the next visit.
async function newVersion(t, s) {
    const copy = path.join(s.scratch, 'site');
    fs.cpSync(s.site, copy, {recursive: true});
    const server = await startServer(copy);
    try {
        const context = await s.browser.newContext();
        const page = await s.open(context, server.origin);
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
        assert.ok(before.length === 1 && before[0] !== 'razu-999.0.0' && css.includes('the next version'),
                  'a new version replaces the kept site: ' + JSON.stringify(before));
        await context.close();
    } finally {
        await stopServer(server);
    }
}

module.exports = {offline, newVersion};
