// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The web page's start-up in headless Chromium: from navigation to the
// first "Calcul" answered, beside a bare page showing only the diagram,
// from navigation to the picture loaded, and beside two floors: the module
// floor, a page with the diagram and the module only, to its first answer,
// and the fonts' floor, the same with the fonts' files the window needs at
// start fetched beside the module, to its answer with the fonts come. Each
// run opens the four in fresh browser contexts, alternating: a first visit
// (nothing cached), then a repeat visit in the same context (RAZU's and
// the floor's from the service worker, the bare page's from the browser's
// cache), then a later visit: the same again once the browser has stopped
// the service worker, as it does after a while away from the page. Prints
// the medians, the spread (lowest and highest) and the ratios to the bare
// page and to the floors, and for RAZU when its field takes typing:
// the moment a text field first has the focus, with nothing between it and
// the keyboard (no dialog open), beside the bare page's load.
//
//   node web_startup.js SITE_FOLDER BARE_FOLDER FLOOR_FOLDER FONTS_FLOOR_FOLDER RUNS
'use strict';

const path = require('path');
const {chromium} = require(path.join(process.env.RAZU_NODE_MODULES || 'node_modules', 'playwright-core'));
const {startServer, stopServer} = require(path.join(__dirname, '..', 'tests', 'web', 'static_server.js'));

// In the page, before any of its scripts: the moment the first answer is
// written (RAZU's page, clicked as soon as it is ready), or the moment the
// page has loaded (the bare page; the module floor marks its own answer).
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
    addEventListener('focusin', event => {
        if (window.razuTypable === undefined && event.target.matches('input[type=text]') &&
            !event.target.readOnly && !event.target.disabled && !document.querySelector('dialog[open]'))
            window.razuTypable = performance.now();
    }, true);
}

// The time of `property`, and when the field took typing (undefined where
// the page has no field).
async function visit(page, url, property) {
    await page.goto(url);
    await page.waitForFunction(name => window[name] !== undefined, property);
    return page.evaluate(name => ({time: window[name], typable: window.razuTypable}), property);
}

// Stops the context's service workers, as the browser does when its pages
// have been idle for a while.
async function stopWorkers(page) {
    const session = await page.context().newCDPSession(page);
    await session.send('ServiceWorker.enable');
    await session.send('ServiceWorker.stopAllWorkers');
    await session.detach();
}

// A first, a repeat and a later visit in one fresh context.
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
    if (worker)
        await stopWorkers(page);
    const later = await visit(page, url, property);
    await context.close();
    return {first, repeat, later};
}

const kinds = ['first', 'repeat', 'later'];
const sorted = values => values.slice().sort((a, b) => a - b);
const median = values => sorted(values)[Math.floor(values.length / 2)];
const spread = values => `${sorted(values)[0].toFixed(0)} to ${sorted(values)[values.length - 1].toFixed(0)}`;

(async () => {
    const [site, bare, floor, fontsFloor] = process.argv.slice(2, 6);
    const runs = Number(process.argv[6] || 15);
    const pages = [
        {name: 'bare page', folder: bare, property: 'razuLoaded', worker: false},
        {name: 'module alone', folder: floor, property: 'razuAnswered', worker: true},
        {name: 'module, fonts', folder: fontsFloor, property: 'razuAnswered', worker: true},
        {name: 'RAZU', folder: site, property: 'razuAnswered', worker: true},
    ];
    const razu = pages[3];
    for (const page of pages) {
        page.server = await startServer(page.folder);
        page.times = Object.fromEntries(kinds.map(kind => [kind, []]));
        page.typable = Object.fromEntries(kinds.map(kind => [kind, []]));
    }
    const browser = await chromium.launch({executablePath: process.env.RAZU_CHROMIUM || '/usr/bin/chromium',
                                           args: ['--no-sandbox', '--disable-gpu', '--no-first-run',
                                                  '--disable-background-networking', '--disable-component-update']});
    const visitPage = page => visits(browser, page.server.origin + '/', page.property, page.worker);
    try {
        // Warms the disk cache of the files.
        for (const page of pages)
            await visitPage(page);
        for (let i = 0; i < runs; ++i) {
            for (const page of pages) {
                const times = await visitPage(page);
                for (const kind of kinds) {
                    page.times[kind].push(times[kind].time);
                    if (times[kind].typable !== undefined)
                        page.typable[kind].push(times[kind].typable);
                }
            }
        }
    } finally {
        await browser.close();
        for (const page of pages)
            await stopServer(page.server);
    }
    console.log(`  navigation to the bare page's picture loaded, and to the first answer (${runs} runs):`);
    for (const kind of kinds) {
        const bareTime = median(pages[0].times[kind]);
        const floorTime = median(pages[1].times[kind]);
        const fontsFloorTime = median(pages[2].times[kind]);
        console.log(`  ${kind} visit:`);
        for (const page of pages) {
            const time = median(page.times[kind]);
            console.log(`    ${page.name.padEnd(13)} ${time.toFixed(1).padStart(6)} ms (${spread(page.times[kind])})` +
                        (page === pages[0] ? '' : `: ${(time / bareTime).toFixed(2)}x the bare page`) +
                        (page === razu ? `, ${(time / floorTime).toFixed(2)}x the module floor, ` +
                                         `${(time / fontsFloorTime).toFixed(2)}x the fonts' floor` : ''));
        }
        const typable = razu.typable[kind];
        if (typable.length === razu.times[kind].length) {
            const time = median(typable);
            console.log(`    RAZU's field takes typing ${time.toFixed(1).padStart(6)} ms (${spread(typable)}): ` +
                        `${(time / bareTime).toFixed(2)}x the bare page's load`);
        } else {
            console.log(`    RAZU's field took typing in ${typable.length} of ${razu.times[kind].length} visits`);
        }
    }
})().catch(error => {
    console.error(error);
    process.exit(1);
});
