// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The start-up benchmark's floors: a page with the diagram and the module
// only, which asks the module for one answer as soon as it has come, as the
// page's first "Calcul" does, with no window and no style sheet; and the
// same page with the fonts' files the window needs at start, preloaded by
// the page beside the module, its answer marked once they have come too.
// The site's own service worker keeps them for use without a network, as
// it keeps RAZU's page, so that a repeat visit goes through it too. What
// RAZU's page cannot go below.
'use strict';

const fonts = Array.from(document.querySelectorAll('link[rel=preload][as=font]'),
                         link => new FontFace('floor', `url(${link.getAttribute('href')})`).load());

Promise.all([RazuModule().then(module => {
    const text = '7100';
    const units = module._malloc(2 * text.length);
    for (let i = 0; i < text.length; ++i)
        module.HEAPU16[(units >> 1) + i] = text.charCodeAt(i);
    const length = module._razu_calcul(units, text.length);
    module._free(units);
    return length > 0;
}), ...fonts]).then(([answered]) => {
    if (answered)
        window.razuAnswered = performance.now();
});

addEventListener('load', () => navigator.serviceWorker.register('sw.js'), {once: true});
