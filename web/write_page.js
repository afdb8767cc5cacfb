// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Writes the page's window at build time from the window's description,
// which the page's own module gives, run here in Node: into index.html the
// components (each with its role, its name as its id, its texts and what
// screen readers read of it, in tab order), the cut list's terms and the
// captions; into the style sheet each component's place, size and font as
// custom properties, which razu.css turns into pixels. The page so shows
// the whole window in its first frame, and its field takes typing, before
// the module has come. Nothing here words a text of its own.
//
// It also writes which characters the page draws in the window's font
// before and at its first answer, and which it does not, as Unicode ranges:
// into the style sheet's @font-face rules, and into two files from which
// the build cuts each font in the same two parts (web/CMakeLists.txt), so
// that the browser fetches only the first part at start.
//
//   node write_page.js MODULE.js PAGE.html.in STYLE.css PAGE.html STYLE_OUT.css START_RANGES OTHER_RANGES
'use strict';

const fs = require('fs');
const path = require('path');

const escaped = text => String(text).replace(/[&<>"']/g, c => `&#${c.charCodeAt(0)};`);

// <tag name="value" flag>content</tag>; an attribute whose value is null is
// left out, one that is true is written bare.
function element(tag, attributes, content) {
    const written = Object.entries(attributes)
        .filter(([, value]) => value !== null)
        .map(([name, value]) => (value === true ? ` ${name}` : ` ${name}="${escaped(value)}"`))
        .join('');
    return `<${tag}${written}>` + (content === undefined ? '' : `${escaped(content)}</${tag}>`);
}

// A name becomes an id and a selector as it is.
function checkedName(name) {
    if (!/^[A-Za-z][A-Za-z0-9_]*$/.test(name))
        throw new Error(`the name ${JSON.stringify(name)} cannot be an id as it is`);
    return name;
}

function componentMarkup(component, form) {
    const tabStop = form.tabOrder.includes(component.role);
    const common = {
        'id': checkedName(component.name),
        'data-role': component.role,
        // The picture is named by its alternative text, the rest by this.
        'aria-label': component.kind !== 'picture' && component.accessibleName ? component.accessibleName : null,
        'aria-description': component.accessibleDescription || null,
        // The controls take the focus in document order, which is their
        // tab order; the picture takes none, even when clicked.
        'tabindex': tabStop ? '0' : (component.kind === 'picture' ? '-1' : null),
        // The first control in the tab order has the focus from the start.
        'autofocus': component.role === form.tabOrder[0] ? true : null,
    };
    switch (component.kind) {
    case 'picture':
        return element('img', {...common, src: 'antenna.png', width: component.width, height: component.height,
                               alt: component.accessibleName, draggable: 'false'});
    case 'label': {
        // A result is read out when it changes.
        const result = form.longueurs.includes(component.role);
        return element('span', {...common, 'class': 'label', 'role': result ? 'status' : null,
                                 'aria-live': result ? 'polite' : null}, component.text);
    }
    case 'edit':
        // A digit keyboard on a phone; any text is still accepted, and what
        // is not a number gets the core's error box.
        return element('input', {...common, type: 'text', value: component.text, inputmode: 'numeric',
                                  autocomplete: 'off', spellcheck: 'false', autocapitalize: 'off'});
    case 'button':
        return element('button', {...common, type: 'button'}, component.text);
    }
    throw new Error(`a component of an unknown kind: ${component.kind}`);
}

// Creation order is painting order; the controls then come in the tab
// order the module gives, which is the order in the document.
function inDocumentOrder(form) {
    const byRole = role => form.components.find(c => c.role === role);
    return [...form.components.filter(c => !form.tabOrder.includes(c.role)), ...form.tabOrder.map(byRole)];
}

// The cut list, shown under the window on a phone: the frequency, then each
// length in the order of the results, named by what it measures, with one
// value in metres and one in feet and inches. razu-page.js fills the values
// from each answer, by the role in data-of.
function cutListMarkup(form) {
    const byRole = role => form.components.find(c => c.role === role);
    const row = (role, term, values) => element('div', {'data-of': role}) + element('dt', {}, term) +
                                        '<dd></dd>'.repeat(values) + '</div>';
    return [row('frequency', byRole('frequency').accessibleName, 1),
            ...form.longueurs.map(role => row(role, byRole(role).accessibleDescription, 2))].join('\n');
}

// Each component's place, size and font, for razu.css's rules: on a desktop
// at the description's pixels, on a phone scaled to the screen.
function styleRules(form) {
    const rules = [`#fit { --form-w: ${form.clientWidth}; --form-h: ${form.clientHeight}; }`];
    for (const c of form.components) {
        const fontHeight = c.fontHeight || (c.kind === 'picture' ? 0 : form.fontHeight);
        rules.push(`#${checkedName(c.name)} { --x: ${c.left}; --y: ${c.top}; --w: ${c.width}; --h: ${c.height}; ` +
                   (fontHeight ? `--fh: ${fontHeight}; ` : '') + `font-weight: ${c.bold ? 'bold' : 'normal'}; }`);
    }
    return rules.join('\n');
}

// The characters of the lengths' texts, in metres ("20.12m", "20,12m") and
// in feet and inches (`66' 0 1/8"`), with the sign of a negative one: the
// first answer draws them in the window and the cut list.
const kLengthCharacters = '0123456789.,m-\'" /';
// An empty label's blank (razu.css).
const kEmptyLabel = '\u00a0';
// Printable ASCII, what a keyboard without accents types. A text drawn
// from both parts of a font is shaped in one run a part, which can move its
// glyphs by a fraction of a pixel from where the whole font puts them; with
// these in the first part, such a text stays in one part, drawn as before.
const kAscii = String.fromCharCode(...Array.from({length: 0x7f - 0x20}, (_, i) => 0x20 + i));

// The code points the page draws in the window's font from its start to
// its first answer: the window's texts, the cut list's terms, and the
// lengths' characters; and printable ASCII.
function startCodePoints(form) {
    const byRole = role => form.components.find(c => c.role === role);
    const texts = [...form.components.filter(c => c.kind !== 'picture').map(c => c.text || ''),
                   byRole('frequency').accessibleName, ...form.longueurs.map(role => byRole(role).accessibleDescription),
                   kLengthCharacters, kEmptyLabel, kAscii];
    return [...new Set([...texts.join('')].map(c => c.codePointAt(0)))].sort((a, b) => a - b);
}

// Sorted code points as CSS's Unicode ranges ("U+20, U+2C-39"), and the
// ranges of all the others.
const kLastCodePoint = 0x10ffff;
function ranges(codePoints) {
    const found = [];
    for (const code of codePoints) {
        const last = found[found.length - 1];
        if (last && last[1] === code - 1)
            last[1] = code;
        else
            found.push([code, code]);
    }
    return found;
}
function complement(codePoints) {
    const others = [];
    let next = 0;
    for (const [first, last] of ranges(codePoints)) {
        if (first > next)
            others.push([next, first - 1]);
        next = last + 1;
    }
    if (next <= kLastCodePoint)
        others.push([next, kLastCodePoint]);
    return others;
}
const hex = code => code.toString(16).toUpperCase();
const unicodeRange = found => found.map(([first, last]) => 'U+' + hex(first) + (last > first ? '-' + hex(last) : ''));

// Replaces each @NAME@ of the template in one pass, so that no value is
// read as a template in its turn. Each name must be there, and no other.
function filled(template, values) {
    const used = new Set();
    const text = template.replace(/@([A-Z_]+)@/g, (_, name) => {
        if (!(name in values))
            throw new Error(`the page's @${name}@ is not written`);
        used.add(name);
        return values[name];
    });
    const unused = Object.keys(values).filter(name => !used.has(name));
    if (unused.length)
        throw new Error(`the page has no @${unused.join('@, @')}@`);
    return text;
}

async function main([moduleFile, pageIn, styleIn, pageOut, styleOut, startOut, otherOut]) {
    if (!otherOut)
        throw new Error('usage: node write_page.js MODULE.js PAGE.html.in STYLE.css PAGE.html STYLE_OUT.css ' +
                        'START_RANGES OTHER_RANGES');
    const factory = require(path.resolve(moduleFile));
    const module = await factory({wasmBinary: fs.readFileSync(moduleFile.replace(/\.js$/, '.wasm'))});
    const form = JSON.parse(module.UTF8ToString(module._razu_form_json()));
    const components = inDocumentOrder(form).map(c => componentMarkup(c, form)).join('\n');
    fs.writeFileSync(pageOut, filled(fs.readFileSync(pageIn, 'utf8'), {
        CAPTION: escaped(form.caption),
        COMPONENTS: components,
        CUT_LIST: cutListMarkup(form),
        ERROR_CAPTION: escaped(form.errorCaption),
    }));
    const start = startCodePoints(form);
    const startRanges = unicodeRange(ranges(start));
    const otherRanges = unicodeRange(complement(start));
    fs.writeFileSync(styleOut, filled(fs.readFileSync(styleIn, 'utf8'), {
        START_CHARACTERS: startRanges.join(', '),
        OTHER_CHARACTERS: otherRanges.join(', '),
    }) + "\n/* The window's size and its components', written from its description. */\n" + styleRules(form) + '\n');
    fs.writeFileSync(startOut, startRanges.join('\n') + '\n');
    fs.writeFileSync(otherOut, otherRanges.join('\n') + '\n');
}

main(process.argv.slice(2)).catch(error => {
    console.error('write_page: ' + (error.stack || error));
    process.exit(1);
});
