// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The hosting example: nginx with the published settings, what it sends
// for each kind of file, and the page's steps behind it.
'use strict';

const assert = require('node:assert/strict');
const http = require('http');
const path = require('path');
const {startNginx, stopNginx} = require('../nginx_server.js');
const {startState, calculations} = require('./window.js');
const {offline} = require('./offline.js');

function headersOf(url) {
    return new Promise((resolve, reject) => {
        http.get(url, {headers: {'Accept-Encoding': 'gzip'}}, response => {
            response.resume();
            resolve(response.headers);
        }).on('error', reject);
    });
}

async function behindNginx(t, s, cases) {
    const settings = path.join(__dirname, '..', '..', '..', 'web', 'hosting', 'nginx-razu.conf');
    const start = () => startNginx(s.site, settings, s.scratch);
    const server = await start();
    try {
        await t.test('what nginx sends', async t => {
            const files = [
                {file: '', type: 'text/html; charset=utf-8', gzip: true, cache: 'no-cache'},
                {file: 'razu.wasm', type: 'application/wasm', gzip: true, cache: 'no-cache'},
                {file: 'razu.js', type: 'application/javascript; charset=utf-8', gzip: true, cache: 'no-cache'},
                {file: 'sw.js', type: 'application/javascript; charset=utf-8', gzip: true, cache: 'no-cache'},
                {file: 'manifest.webmanifest', type: 'application/manifest+json; charset=utf-8', gzip: true,
                 cache: 'no-cache'},
                {file: 'tahoma-start.woff2', type: 'font/woff2', gzip: false, cache: 'no-cache'},
                {file: 'antenna.png', type: 'image/png', gzip: false, cache: 'max-age=604800'},
            ];
            for (const f of files) {
                await t.test(f.file || 'the page', async () => {
                    const headers = await headersOf(server.origin + '/' + f.file);
                    const got = {type: headers['content-type'], gzip: headers['content-encoding'] === 'gzip',
                                 cache: headers['cache-control'], policy: headers['content-security-policy'] || ''};
                    assert.ok(got.type === f.type && got.gzip === f.gzip && got.cache === f.cache &&
                              got.policy.includes("script-src 'self' 'wasm-unsafe-eval'") &&
                              got.policy.includes("frame-ancestors 'none'"),
                              `nginx sends ${f.file || 'the page'} as ${f.type}, ${f.gzip ? '' : 'not '}compressed, ` +
                              `${f.cache}, with the policy: ${JSON.stringify(got)}`);
                });
            }
        });
        const context = await s.browser.newContext({viewport: {width: 1280, height: 800}, serviceWorkers: 'block'});
        try {
            await t.test('start state', t => startState(t, s, context, server.origin));
            await t.test('Calcul and the error box', t => calculations(t, s, cases, context, server.origin));
        } finally {
            await context.close();
        }
    } finally {
        await stopNginx(server);
    }
    await t.test('offline', t => offline(t, s, cases, start, stopNginx));
}

module.exports = {behindNginx};
