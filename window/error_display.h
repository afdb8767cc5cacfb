#pragma once

// The one place where errors raised while the window handles a click are
// shown to the user.

#include <QString>
#include <QStringView>

#include <exception>
#include <stdexcept>
#include <string>

class QWidget;

namespace razu {

// The title the program is known by: its file's name without folder, cut
// before the first ".", every letter after the first in lower case.
QString ApplicationTitleFor(const QString& programFilePath);
QString ApplicationTitle();

// The message of an error as the user reads it: the whole text of a
// conversion error, what() of any other, with the full-stop rule applied.
QString ErrorText(const std::exception& error);

// The longest error text a message box shows whole. A box lays its whole
// text out before it appears, which for a megabyte pasted into the field
// takes many seconds, and no screen shows more than a few thousand
// characters anyway.
inline constexpr qsizetype kLongestShownError = 2001;

// The error text as the box shows it: whole up to kLongestShownError
// characters; beyond, its first and last thousand characters (so the start
// of what was typed, and the end of the message with its closing quotes)
// around an ellipsis "…", cut between whole characters with their accents.
QString ShownErrorText(const QString& text);

// Whether a text holds characters that can change the order of the text
// around it: right-to-left letters, Arabic digits, direction controls.
bool SetsDirection(QStringView text);

// What the error box shows: the error's text, with a typed text that
// SetsDirection() set apart between U+2068 and U+2069 (first-strong isolate,
// pop isolate) and the whole led by U+200E (left-to-right mark), so that the
// typed text reads as in the field inside a message that still reads left
// to right; then ShownErrorText().
QString ErrorBoxText(const std::exception& error);

// Shows an error in a message box: the error's text, the application title
// as caption, an error icon and one OK button. The box belongs to the active
// window, or to fallbackOwner when none is active, and blocks the program's
// windows until it is closed.
void ShowError(const std::exception& error, QWidget* fallbackOwner);

// Runs a click handler and shows whatever it raises. Qt's event dispatch is
// not exception-safe, so nothing may leave this function.
template <class Handler>
void RunHandler(QWidget* owner, Handler&& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(error, owner);
    } catch (...) {
        ShowError(std::runtime_error("Exception inconnue"), owner);
    }
}

} // namespace razu
