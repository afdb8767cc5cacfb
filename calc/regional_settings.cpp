#include "regional_settings.h"

#include <cstring>

#if defined(_WIN32)
#include <windows.h>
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
    wchar_t setting[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, setting, 8);
    // length counts the terminating null.
    if (length != 2 || setting[0] > 0x7f)
        return kDefaultSeparator;
    return static_cast<char>(setting[0]);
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
