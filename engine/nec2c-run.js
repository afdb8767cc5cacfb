// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Runs one card deck through the NEC-2 engine (nec2c.js + nec2c.wasm) and
// gives its report: in a Web Worker, after importScripts('nec2c.js',
// 'nec2c-run.js'), and in Node through require(). Each run takes a fresh
// instance of the module, as nec2c keeps its state in globals and ends
// with exit(); the deck and the report live in the instance's own memory
// file system.
//
//   runNec2c(Nec2cModule, deckText[, moduleOptions]) -> Promise of
//       {status, report, output}
//
// status is nec2c's exit status, report the report's text (null when it
// wrote none), output what it printed. moduleOptions go to the factory
// (wasmBinary in Node, for example).
'use strict';

function runNec2c(factory, deck, moduleOptions) {
    let output = '';
    const collect = text => { output += text + '\n'; };
    return factory(Object.assign({
        print: collect,
        printErr: collect,
        // nec2c's exit() ends the run, not the worker or Node.
        quit: (status, toThrow) => { throw toThrow; },
    }, moduleOptions || {})).then(engine => {
        engine.FS.writeFile('/deck.nec', deck);
        const status = engine.callMain(['-i', '/deck.nec', '-o', '/report.txt']);
        let report = null;
        try {
            report = engine.FS.readFile('/report.txt', {encoding: 'utf8'});
        } catch (error) {
            // No report: the status and the output say why.
        }
        return {status, report, output};
    });
}

if (typeof module !== 'undefined' && module.exports) {
    module.exports = {runNec2c};
}
