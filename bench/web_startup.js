// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The web page's start-up in headless Chromium: from navigation to the
// first "Calcul" answered, beside a bare page showing only the diagram,
// from navigation to the picture loaded. Fresh browser contexts (no cache,
// no service worker), alternating runs; prints the medians and their ratio.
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

async function once(browser, url, property) {
    const context = await browser.newContext({serviceWorkers: 'block'});
    const page = await context.newPage();
    await page.addInitScript(watcher);
    await page.goto(url);
    await page.waitForFunction(name => window[name] !== undefined, property);
    const time = await page.evaluate(name => window[name], property);
    await context.close();
    return time;
}

const median = values => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
    const [site, bare, runs] = [process.argv[2], process.argv[3], Number(process.argv[4] || 15)];
    const siteServer = await startServer(site);
    const bareServer = await startServer(bare);
    const browser = await chromium.launch({executablePath: process.env.RAZU_CHROMIUM || '/usr/bin/chromium',
                                           args: ['--no-sandbox', '--disable-gpu', '--no-first-run',
                                                  '--disable-background-networking', '--disable-component-update']});
    const razu = [];
    const floor = [];
    try {
        await once(browser, siteServer.origin + '/', 'razuAnswered'); // warms the disk cache of the files
        await once(browser, bareServer.origin + '/', 'razuLoaded');
        for (let i = 0; i < runs; ++i) {
            floor.push(await once(browser, bareServer.origin + '/', 'razuLoaded'));
            razu.push(await once(browser, siteServer.origin + '/', 'razuAnswered'));
        }
    } finally {
        await browser.close();
        await stopServer(siteServer);
        await stopServer(bareServer);
    }
    const r = median(razu);
    const f = median(floor);
    console.log(`  bare page, navigation to the picture loaded:   ${f.toFixed(1)} ms (median of ${runs})`);
    console.log(`  RAZU, navigation to the first Calcul answered: ${r.toFixed(1)} ms  ${(r / f).toFixed(2)}x the bare page`);
})().catch(error => {
    console.error(error);
    process.exit(1);
});
