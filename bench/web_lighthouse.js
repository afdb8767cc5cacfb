// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Lighthouse's four scores for the web page, mobile and desktop, with
// Debian's chromium, against the site served on 127.0.0.1 as the hosting
// notes say (Debian's nginx with web/hosting/nginx-razu.conf: compressed,
// with cache lifetimes and the policy as a header). Its performance score
// follows the machine's load: read it beside the start-up figures.
//
//   node web_lighthouse.js SITE_FOLDER LIGHTHOUSE_CLI_JS SCRATCH
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const {startNginx, stopNginx} = require(path.join(__dirname, '..', 'tests', 'web', 'nginx_server.js'));

(async () => {
    const [site, lighthouse, scratch] = process.argv.slice(2);
    const server = await startNginx(site, path.join(__dirname, '..', 'web', 'hosting', 'nginx-razu.conf'), scratch);
    try {
        for (const form of ['mobile', 'desktop']) {
            const report = path.join(scratch, `lighthouse-${form}.json`);
            const result = childProcess.spawnSync(process.execPath, [lighthouse,
                server.origin + '/', '--quiet', '--output=json', '--output-path=' + report,
                '--only-categories=performance,accessibility,best-practices,seo',
                '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
                ...(form === 'desktop' ? ['--preset=desktop'] : []),
            ], {env: {...process.env, CHROME_PATH: process.env.RAZU_CHROMIUM || '/usr/bin/chromium'},
                encoding: 'utf8'});
            if (!fs.existsSync(report)) {
                console.log(`  Lighthouse ${form}: no report (${result.stderr.trim().split('\n').pop()})`);
                continue;
            }
            const {categories, audits} = JSON.parse(fs.readFileSync(report, 'utf8'));
            const score = name => (categories[name].score === null ? '-' : Math.round(100 * categories[name].score));
            const tbt = audits['total-blocking-time'] && audits['total-blocking-time'].numericValue;
            const failing = Object.values(categories).flatMap(category => category.auditRefs)
                .filter(ref => ref.weight > 0 && audits[ref.id].score !== null && audits[ref.id].score < 1 &&
                               !['performance'].includes(ref.group))
                .map(ref => ref.id);
            console.log(`  Lighthouse ${form.padEnd(7)}: performance ${score('performance')}, accessibility ` +
                        `${score('accessibility')}, best practices ${score('best-practices')}, SEO ${score('seo')}` +
                        (tbt === undefined ? '' : `; total blocking time ${tbt.toFixed(0)} ms`) +
                        (failing.length ? `; short of full marks: ${[...new Set(failing)].join(', ')}` : ''));
        }
    } finally {
        await stopNginx(server);
    }
})().catch(error => {
    console.error(error);
    process.exit(1);
});
