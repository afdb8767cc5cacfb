// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Debian's nginx serving a folder on a free port of 127.0.0.1, with the
// hosting example's settings included as they are published, started as a
// child in a folder of its own and stopped by its process id.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const path = require('path');

function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

function answers(origin) {
    return new Promise(resolve => {
        http.get(origin + '/', response => {
            response.resume();
            resolve(true);
        }).on('error', () => resolve(false));
    });
}

// Resolves to {pid, process, origin} once nginx answers.
async function startNginx(folder, settings, scratch) {
    const port = await freePort();
    const prefix = fs.mkdtempSync(path.join(scratch, 'nginx-'));
    const config = path.join(prefix, 'nginx.conf');
    const temporary = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
        .map(name => `    ${name}_temp_path ${path.join(prefix, name)};`).join('\n');
    // Started by root (CI, a fresh machine), nginx hands requests to an
    // unprivileged worker, which may not enter a clone under /root: this
    // server is the test's own, on loopback, so its worker stays root.
    const user = process.getuid && process.getuid() === 0 ? 'user root;\n' : '';
    fs.writeFileSync(config, `daemon off;
${user}worker_processes 1;
pid ${path.join(prefix, 'nginx.pid')};
error_log ${path.join(prefix, 'error.log')};
events { worker_connections 64; }
http {
    access_log off;
${temporary}
    server {
        listen 127.0.0.1:${port};
        root ${path.resolve(folder)};
        include ${path.resolve(settings)};
    }
}
`);
    const nginx = childProcess.spawn(process.env.RAZU_NGINX || 'nginx', ['-p', prefix, '-c', config], {stdio: ['ignore', 'ignore', 'pipe']});
    let errors = '';
    nginx.stderr.on('data', data => { errors += data; });
    const exited = new Promise(resolve => nginx.on('exit', code => resolve(code)));
    const origin = `http://127.0.0.1:${port}`;
    for (let tries = 0; tries < 100; ++tries) {
        const state = await Promise.race([exited.then(code => ({code})), answers(origin)]);
        if (state === true)
            return {pid: nginx.pid, process: nginx, origin};
        if (state.code !== undefined) {
            const log = path.join(prefix, 'error.log');
            throw new Error('nginx stopped: ' + errors + (fs.existsSync(log) ? fs.readFileSync(log, 'utf8') : ''));
        }
        await new Promise(resolve => setTimeout(resolve, 50));
    }
    process.kill(nginx.pid, 'SIGTERM');
    throw new Error('nginx did not answer: ' + errors);
}

// Resolves once nginx has ended.
function stopNginx(server) {
    return new Promise(resolve => {
        server.process.on('exit', resolve);
        process.kill(server.pid, 'SIGTERM');
    });
}

module.exports = {startNginx, stopNginx};
