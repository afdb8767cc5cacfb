// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The WebAssembly engine in Node, with nec2c's own arguments, so that tests
// start it as they start a native nec2c:
//
//   node --no-experimental-fetch nec2c-node.js NEC2C_JS -i DECK -o REPORT
//
// NEC2C_JS is the engine's nec2c.js, with nec2c.wasm beside it. The deck
// and the report go through nec2c-run.js, as in the browser's worker.
'use strict';
const fs = require('fs');
const path = require('path');
const {runNec2c} = require('./nec2c-run.js');

const [script, ...options] = process.argv.slice(2);
const input = options[options.indexOf('-i') + 1];
const output = options[options.indexOf('-o') + 1];
if (!script || !options.includes('-i') || !options.includes('-o') || !input || !output) {
    process.stderr.write('usage: nec2c-node.js NEC2C_JS -i DECK -o REPORT\n');
    process.exit(2);
}
const factory = require(path.resolve(script));
const wasmBinary = fs.readFileSync(path.resolve(script).replace(/\.js$/, '.wasm'));
runNec2c(factory, fs.readFileSync(input), {wasmBinary}).then(({status, report, output: printed}) => {
    process.stdout.write(printed);
    if (report !== null)
        fs.writeFileSync(output, report);
    process.exitCode = status;
}, error => {
    process.stderr.write(`nec2c-node.js: the engine failed: ${error}\n`);
    process.exitCode = 1;
});
