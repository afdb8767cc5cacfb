// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The README's picture of the web page on a phone: Debian's Chromium,
// driven by playwright-core, shows the site at 360 x 640 CSS pixels (two
// device pixels each) with touch, taps "Calcul" once the page answers, and
// writes the whole screen, the window and the cut list under it, to a PNG.
//
//   RAZU_NODE_MODULES=<npm folder>/node_modules node phone_picture.js SITE_FOLDER PICTURE.png
'use strict';

const fs = require('fs');
const path = require('path');
const {chromium} = require(path.join(process.env.RAZU_NODE_MODULES || 'node_modules', 'playwright-core'));
const {startServer, stopServer} = require(path.join(__dirname, '..', 'tests', 'web', 'static_server.js'));

// The screen once it has settled: the button's colour may still be in a
// transition after the tap. Two screenshots alike in a row.
async function settledScreenshot(page) {
    let last = await page.screenshot();
    for (let attempt = 0; attempt < 50; ++attempt) {
        await page.waitForTimeout(200);
        const next = await page.screenshot();
        if (next.equals(last))
            return next;
        last = next;
    }
    throw new Error('the page never settled');
}

// Taps "Calcul" until the first result shows: the page may still be loading
// its module when the button is first there.
async function calcul(page) {
    for (let attempt = 0; attempt < 30; ++attempt) {
        await page.tap('#Button1');
        try {
            await page.waitForFunction(() => document.getElementById('LabelLongueurA').textContent !== '',
                                       null, {timeout: 1000});
            return;
        } catch (error) {
            if (!(error instanceof Error) || !/Timeout/.test(error.message))
                throw error;
        }
    }
    throw new Error('"Calcul" gave no result');
}

(async () => {
    const [site, picture] = process.argv.slice(2);
    if (!site || !picture) {
        console.error('usage: node phone_picture.js SITE_FOLDER PICTURE.png');
        process.exit(2);
    }
    const server = await startServer(site);
    const browser = await chromium.launch({
        executablePath: process.env.RAZU_CHROMIUM || '/usr/bin/chromium',
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--font-render-hinting=none'],
    });
    try {
        const context = await browser.newContext({viewport: {width: 360, height: 640}, deviceScaleFactor: 2,
                                                  isMobile: true, hasTouch: true, serviceWorkers: 'block'});
        const page = await context.newPage();
        await page.goto(server.origin + '/');
        await page.waitForSelector('#Button1');
        await page.evaluate(() => document.fonts.ready);
        await calcul(page);
        fs.writeFileSync(picture, await settledScreenshot(page));
    } finally {
        await browser.close();
        await stopServer(server);
    }
})().catch(error => {
    console.error('phone_picture: ' + (error.stack || error));
    process.exit(1);
});
