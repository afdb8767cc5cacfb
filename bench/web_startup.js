// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The web page's start-up in headless Chromium: from navigation to the
// first "Calcul" answered, beside a bare page showing only the diagram,
// from navigation to the picture loaded. Each run opens both in fresh
// browser contexts, alternating: a first visit (nothing cached), then a
// repeat visit in the same context (RAZU's from its service worker, the
// bare page's from the browser's cache). Prints the medians, the spread
// (lowest and highest) and the ratios.
//
//   node web_startup.js SITE_FOLDER BARE_FOLDER RUNS
'use strict';

const path = require('path');
const {chromium} = require(path.join(process.env.RAZU_NODE_MODULES || 'node_modules', 'playwright-core'));
const {startServer, stopServer} = require(path.join(__dirname, '..', 'tests', 'web', 'static_server.js'));

// In the page, before any of its scripts: the moment the first answer is
// written (RAZU's page, clicked as soon as it is ready), or the moment the
// picture has loaded (the bare page).
function watcher() {
    const observer = new MutationObserver(() => {
        if (document.documentElement.dataset.ready && !window.razuAnswered) {
            document.getElementById('Button1').click();
            if (document.getElementById('LabelLongueurA').textContent !== '')
                window.razuAnswered = performance.now();
        }
    });
    observer.observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
    addEventListener('load', () => { window.razuLoaded = performance.now(); });
}

async function visit(page, url, property) {
    await page.goto(url);
    await page.waitForFunction(name => window[name] !== undefined, property);
    return page.evaluate(name => window[name], property);
}

// A first and a repeat visit in one fresh context.
async function visits(browser, url, property, worker) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(watcher);
    const first = await visit(page, url, property);
    if (worker) {
        await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            if (!navigator.serviceWorker.controller)
                await new Promise(resolve => navigator.serviceWorker.addEventListener('controllerchange', resolve));
        });
    } else {
        await page.evaluate(() => new Promise(resolve => setTimeout(resolve, 100)));
    }
    const repeat = await visit(page, url, property);
    await context.close();
    return {first, repeat};
}

const sorted = values => values.slice().sort((a, b) => a - b);
const median = values => sorted(values)[Math.floor(values.length / 2)];
const spread = values => `${sorted(values)[0].toFixed(0)} to ${sorted(values)[values.length - 1].toFixed(0)}`;

(async () => {
    const [site, bare, runs] = [process.argv[2], process.argv[3], Number(process.argv[4] || 15)];
    const siteServer = await startServer(site);
    const bareServer = await startServer(bare);
    const browser = await chromium.launch({executablePath: process.env.RAZU_CHROMIUM || '/usr/bin/chromium',
                                           args: ['--no-sandbox', '--disable-gpu', '--no-first-run',
                                                  '--disable-background-networking', '--disable-component-update']});
    const razu = {first: [], repeat: []};
    const floor = {first: [], repeat: []};
    try {
        // Warms the disk cache of the files.
        await visits(browser, siteServer.origin + '/', 'razuAnswered', true);
        await visits(browser, bareServer.origin + '/', 'razuLoaded', false);
        for (let i = 0; i < runs; ++i) {
            const b = await visits(browser, bareServer.origin + '/', 'razuLoaded', false);
            const r = await visits(browser, siteServer.origin + '/', 'razuAnswered', true);
            for (const kind of ['first', 'repeat']) {
                floor[kind].push(b[kind]);
                razu[kind].push(r[kind]);
            }
        }
    } finally {
        await browser.close();
        await stopServer(siteServer);
        await stopServer(bareServer);
    }
    console.log(`  navigation to the bare page's picture loaded, and to RAZU's first Calcul answered (${runs} runs):`);
    for (const kind of ['first', 'repeat']) {
        const r = median(razu[kind]);
        const f = median(floor[kind]);
        console.log(`  ${kind.padEnd(6)} visit: bare page ${f.toFixed(1)} ms (${spread(floor[kind])}), ` +
                    `RAZU ${r.toFixed(1)} ms (${spread(razu[kind])}): ${(r / f).toFixed(2)}x the bare page`);
    }
})().catch(error => {
    console.error(error);
    process.exit(1);
});
