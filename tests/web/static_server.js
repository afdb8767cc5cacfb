// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// A static web server for a folder, on a free port of 127.0.0.1: python3's,
// started as a child and stopped by its process id. Shared by the page's
// test and its start-up benchmark.
'use strict';

const childProcess = require('child_process');

// Resolves to {pid, process, origin, requests} once the server listens;
// requests() gives the requests answered so far, as "GET /path STATUS".
function startServer(folder) {
    return new Promise((resolve, reject) => {
        const server = childProcess.spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1',
                                                      '--directory', folder, '0'],
                                          {stdio: ['ignore', 'pipe', 'pipe']});
        let output = '';
        let log = '';
        server.stderr.on('data', data => { log += data; });
        const requests = () => Array.from(log.matchAll(/"(GET \S+) HTTP\/[\d.]+" (\d+)/g), m => m[1] + ' ' + m[2]);
        server.stdout.on('data', data => {
            output += data;
            const port = /port (\d+)/.exec(output);
            if (port)
                resolve({pid: server.pid, process: server, origin: 'http://127.0.0.1:' + port[1], requests});
        });
        server.on('error', reject);
        server.on('exit', () => reject(new Error('the server stopped: ' + output)));
    });
}

// Resolves once the server has ended.
function stopServer(server) {
    return new Promise(resolve => {
        server.process.removeAllListeners('exit');
        server.process.on('exit', resolve);
        process.kill(server.pid, 'SIGTERM');
    });
}

module.exports = {startServer, stopServer};
