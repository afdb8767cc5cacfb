// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The page's events: "Calcul" asking the module and showing its answer in
// the window and the cut list, a link that opens a frequency, the error
// box, printing, and the service worker that keeps the site for offline
// use. The window is in the page already, written at build time from the
// core's description (web/write_page.js); every result and message comes
// from the C++ core, and every component is reached by its role.
'use strict';

(function () {
    // A text in, as UTF-16 units, to one of the module's "Calcul" functions;
    // the module's answer out, a JSON object in UTF-16 units: {} when
    // nothing changes, {results: {role: text, ...}, feet: {...}, frequency}
    // for the lengths, {error: text} for the error box.
    function ask(module, calcul, text) {
        const units = module._malloc(2 * text.length + 2);
        try {
            const heap = new Uint16Array(module.HEAPU16.buffer, units, text.length);
            for (let i = 0; i < text.length; ++i)
                heap[i] = text.charCodeAt(i);
            const length = calcul(units, text.length);
            const answer = module._razu_answer();
            let result = '';
            const view = new Uint16Array(module.HEAPU16.buffer, answer, length);
            for (let i = 0; i < length; i += 4096)
                result += String.fromCharCode.apply(null, view.subarray(i, i + 4096));
            return JSON.parse(result);
        } finally {
            module._free(units);
        }
    }

    // By role: the window's components, and the values of the cut list's
    // rows.
    const elements = {};
    for (const element of document.querySelectorAll('#form > [data-role]'))
        elements[element.dataset.role] = element;
    const cutList = document.getElementById('cut-list');
    const cutValues = {};
    for (const row of cutList.children)
        cutValues[row.dataset.of] = row.getElementsByTagName('dd');
    const field = elements.frequency;

    function errorBox() {
        const box = document.getElementById('error-box');
        const ok = document.getElementById('error-ok');
        let focusBefore = null;
        ok.addEventListener('click', () => box.close());
        box.addEventListener('close', () => {
            if (focusBefore && focusBefore.isConnected)
                focusBefore.focus();
        });
        return text => {
            focusBefore = document.activeElement;
            // As text, never as markup.
            document.getElementById('error-text').textContent = text;
            box.showModal();
            ok.focus();
        };
    }
    const showError = errorBox();

    // The lengths of an answer, into the window's labels and the cut list;
    // whether it had any.
    function showLengths(answer) {
        if (!answer.results)
            return false;
        for (const [role, text] of Object.entries(answer.results)) {
            elements[role].textContent = text;
            cutValues[role][0].textContent = text;
            cutValues[role][1].textContent = answer.feet[role];
        }
        cutValues.frequency[0].textContent = answer.frequency;
        cutList.hidden = false;
        return true;
    }

    // The field selects its whole text when it gets the focus other than by
    // a click, so that typing replaces it.
    let pointerDown = false;
    field.addEventListener('pointerdown', () => { pointerDown = true; });
    field.addEventListener('focus', () => {
        if (!pointerDown)
            field.select();
        pointerDown = false;
    });
    // The field may have taken the focus before this script ran; its text
    // is selected unless it has been typed into since.
    if (document.activeElement === field && field.value === field.defaultValue)
        field.select();

    // The module compiles while it downloads, away from this thread; until
    // it has come, a click on "Calcul" waits for it.
    const modulePromise = RazuModule();
    let module = null;
    const withModule = action => (module ? action() : modulePromise.then(action));

    elements.calcul.addEventListener('click', () => {
        const text = field.value;
        withModule(() => {
            const answer = ask(module, module._razu_calcul, text);
            // The address names the frequency, so that it can be passed
            // on: the history's entry replaced, not a new one.
            if (showLengths(answer) && location.hash !== '#' + answer.frequency)
                history.replaceState(history.state, '', '#' + answer.frequency);
            if ('error' in answer)
                showError(answer.error);
        });
    });
    elements.print.addEventListener('click', () => window.print());

    // A link to a frequency (".../#7100") opens it; the module decides what
    // counts as one, and anything else leaves the page as it starts.
    function openLink() {
        const link = location.hash.slice(1);
        const answer = link === '' ? {} : ask(module, module._razu_calcul_link, link);
        if (!showLengths(answer))
            return;
        field.value = answer.frequency;
        if (document.activeElement === field)
            field.select();
    }
    window.addEventListener('hashchange', () => withModule(openLink));

    modulePromise.then(ready => {
        module = ready;
        openLink();
        document.documentElement.dataset.ready = 'true';
        performance.mark('razu-ready');

        // The site kept for use without a network, replaced when a new
        // version of it is published. Registered once the page has loaded,
        // so that the worker finds its files in the browser's cache.
        if ('serviceWorker' in navigator && window.isSecureContext) {
            const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
            if (document.readyState === 'complete')
                register();
            else
                window.addEventListener('load', register, {once: true});
        }
    });
})();
