// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "regional_settings.h"

#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <string>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace razu {

namespace {

constexpr char kDefaultSeparator = '.';

} // namespace

#if defined(_WIN32)

char RegionalDecimalSeparator()
{
    // The user's own setting, read where the regional settings keep it, so
    // that a change made meanwhile by another program is seen (Wine keeps
    // the value its locale functions first read for the life of a process);
    // the locale's when the user has set none.
    wchar_t setting[8] = {};
    DWORD bytes = sizeof setting;
    int length = 0;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal",
                                        RRF_RT_REG_SZ, nullptr, setting, &bytes);
    if (status == ERROR_SUCCESS)
        length = static_cast<int>(bytes / sizeof setting[0]);
    else if (status != ERROR_MORE_DATA)
        length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting, 8);
    // length counts the terminating null.
    if (length != 2 || setting[0] > 0x7f)
        return kDefaultSeparator;
    return static_cast<char>(setting[0]);
}

#elif defined(__EMSCRIPTEN__)

// The decimal symbol of the default locale of the browser (its language
// setting) or of Node (LC_ALL, LC_NUMERIC or LANG), in UTF-8 into `buffer`;
// its length in bytes, 0 when it cannot be read. WebAssembly's C library has
// no locales of its own. The browser's language is read at each call, but
// its number formatting, which costs tens of milliseconds the first time,
// is asked only for a language the module has not met yet; Node has no
// language to key it by and is asked each time.
EM_JS(int, RazuLocaleDecimalSymbol, (char* buffer, int size), {
    try {
        const language = typeof navigator === 'object' ? navigator.language : undefined;
        const known = Module.razuDecimalSymbols || (Module.razuDecimalSymbols = new Map());
        let symbol = language === undefined ? undefined : known.get(language);
        if (symbol === undefined) {
            const parts = new Intl.NumberFormat().formatToParts(1.5);
            const decimal = parts.find(part => part.type === 'decimal');
            symbol = decimal ? decimal.value : '';
            if (language !== undefined)
                known.set(language, symbol);
        }
        if (symbol === '')
            return 0;
        const bytes = new TextEncoder().encode(symbol);
        if (bytes.length > size)
            return size + 1;
        HEAPU8.set(bytes, buffer);
        return bytes.length;
    } catch (error) {
        return 0;
    }
});

char RegionalDecimalSeparator()
{
    char symbol[8] = {};
    const int length = RazuLocaleDecimalSymbol(symbol, sizeof symbol);
    return length == 1 ? symbol[0] : kDefaultSeparator;
}

#else

char RegionalDecimalSeparator()
{
    // The user's locale from LC_ALL, LC_NUMERIC or LANG, read afresh each
    // time and without touching the process's global locale.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return kDefaultSeparator;
    const char* setting = nl_langinfo_l(RADIXCHAR, locale);
    const char separator =
        setting != nullptr && std::strlen(setting) == 1 ? setting[0] : kDefaultSeparator;
    freelocale(locale);
    return separator;
}

#endif

} // namespace razu
