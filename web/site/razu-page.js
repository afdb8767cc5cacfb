// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The page's events: the window built from the description the module
// gives, "Calcul" asking the module, the error box, printing, and the
// service worker that keeps the site for offline use.
// Every result, message and position comes from the C++ core, and every
// component is reached by the role the description gives it.
'use strict';

(function () {
    // The field's text in, as UTF-16 units; the module's answer out, a JSON
    // object in UTF-16 units: {} when nothing changes, {results: {role:
    // text, ...}} for the labels of those roles, {error: text} for the
    // error box.
    function ask(module, text) {
        const units = module._malloc(2 * text.length + 2);
        try {
            const heap = new Uint16Array(module.HEAPU16.buffer, units, text.length);
            for (let i = 0; i < text.length; ++i)
                heap[i] = text.charCodeAt(i);
            const length = module._razu_calcul(units, text.length);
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

    function buildComponent(component, form) {
        let element;
        switch (component.kind) {
        case 'picture':
            // The page shows the diagram before the module has come; it is
            // then placed and named from the description like the rest.
            element = document.getElementById(component.name) || document.createElement('img');
            element.src = 'antenna.png';
            element.width = component.width;
            element.height = component.height;
            element.alt = component.accessibleName;
            element.draggable = false;
            break;
        case 'label':
            element = document.createElement('span');
            element.className = 'label';
            element.textContent = component.text;
            if (component.text === '') {
                // A result: read out when it changes.
                element.setAttribute('role', 'status');
                element.setAttribute('aria-live', 'polite');
            }
            break;
        case 'edit':
            element = document.createElement('input');
            element.type = 'text';
            element.value = component.text;
            // A digit keyboard on a phone; any text is still accepted,
            // and what is not a number gets the core's error box.
            element.inputMode = 'numeric';
            element.autocomplete = 'off';
            element.spellcheck = false;
            element.setAttribute('autocapitalize', 'off');
            break;
        case 'button':
            element = document.createElement('button');
            element.type = 'button';
            element.textContent = component.text;
            break;
        }
        element.id = component.name;
        // Turned into pixels by the style sheet, for the window or a phone.
        element.style.setProperty('--x', component.left);
        element.style.setProperty('--y', component.top);
        element.style.setProperty('--w', component.width);
        element.style.setProperty('--h', component.height);
        const fontHeight = component.fontHeight || (component.kind === 'picture' ? 0 : form.fontHeight);
        if (fontHeight)
            element.style.setProperty('--fh', fontHeight);
        element.style.fontWeight = component.bold ? 'bold' : 'normal';
        if (component.kind !== 'picture' && component.accessibleName)
            element.setAttribute('aria-label', component.accessibleName);
        if (component.accessibleDescription)
            element.setAttribute('aria-description', component.accessibleDescription);
        element.tabIndex = component.tabOrder >= 0 ? 0 : -1;
        if (component.tabOrder < 0 && component.kind !== 'picture')
            element.removeAttribute('tabindex');
        return element;
    }

    function buildForm(form) {
        const root = document.getElementById('form');
        const fit = document.getElementById('fit');
        fit.style.setProperty('--form-w', form.clientWidth);
        fit.style.setProperty('--form-h', form.clientHeight);
        root.setAttribute('aria-label', form.caption);
        document.title = form.caption;
        // By role.
        const elements = {};
        // Creation order is painting order; the controls then take the
        // focus in their tab order, which is the order in the document.
        const ordered = form.components.slice().sort((a, b) => {
            const rank = c => (c.tabOrder < 0 ? -1 : c.tabOrder);
            return rank(a) - rank(b) || form.components.indexOf(a) - form.components.indexOf(b);
        });
        for (const component of ordered) {
            const element = buildComponent(component, form);
            elements[component.role] = element;
            // The diagram already in place stays there: taken out and put
            // back, it would be painted anew.
            if (element.parentNode !== root)
                root.appendChild(element);
        }
        return elements;
    }

    function errorBox(caption) {
        const box = document.getElementById('error-box');
        const ok = document.getElementById('error-ok');
        document.getElementById('error-caption').textContent = caption;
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

    function start(module) {
        const form = JSON.parse(module.UTF8ToString(module._razu_form_json()));
        const elements = buildForm(form);
        const field = elements.frequency;
        const showError = errorBox(form.errorCaption);

        // The field selects its whole text when it gets the focus other
        // than by a click, so that typing replaces it.
        let pointerDown = false;
        field.addEventListener('pointerdown', () => { pointerDown = true; });
        field.addEventListener('focus', () => {
            if (!pointerDown)
                field.select();
            pointerDown = false;
        });

        elements.calcul.addEventListener('click', () => {
            const answer = ask(module, field.value);
            for (const [role, text] of Object.entries(answer.results || {}))
                elements[role].textContent = text;
            if ('error' in answer)
                showError(answer.error);
        });
        elements.print.addEventListener('click', () => window.print());

        field.focus();
        field.select();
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
    }

    // The module compiles while it downloads, away from this thread; in the
    // meantime the fonts are asked for (when the system has no Tahoma) and
    // the browser's number formatting is readied, which "Calcul" reads the
    // decimal separator from and which costs tens of milliseconds the first
    // time.
    const module = RazuModule();
    if (document.fonts) {
        document.fonts.load('16px "RAZU Tahoma"').catch(() => {});
        document.fonts.load('bold 16px "RAZU Tahoma"').catch(() => {});
    }
    new Intl.NumberFormat().formatToParts(1.5);
    module.then(start);
})();
