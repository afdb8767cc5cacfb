// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The main window: the antenna diagram with the four result labels over it,
// the frequency field with its unit and the two buttons, built from the
// window's description on the Windows API.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagram.h"
#include "form_layout.h"
#include "front_end.h"
#include "label.h"
#include "windows_api.h"

namespace razu {

// The window supplies the core's primitives (front_end.h); what a click
// does is the core's (handlers.h).
class TForm1 : public WindowFrontEnd {
public:
    // Builds the window, hidden. Throws std::runtime_error when it cannot.
    // Whether the labels are transparent follows the visual-themes rule
    // unless `transparentLabels` says: Wine's common controls never claim
    // version 6, so the tests choose there.
    explicit TForm1(HINSTANCE instance, std::optional<bool> transparentLabels = std::nullopt);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return m_window; }

    // Shows the window with the focus on the field, its text selected.
    void Show(int showCommand);

    // What the message loop does with a message before it is dispatched:
    // the keyboard's moves between the controls, Enter on a button. True
    // when the message needs nothing more.
    bool PreTranslateMessage(MSG& message);

    // Handles every message waiting now, as the program's loop would, and
    // returns: while a page is handed to the printing system. A request to
    // quit is left for the program's loop.
    void HandlePendingMessages();

    // The screen's logical pixels per inch when the window was built: what
    // the printout scales the window's image by.
    int PixelsPerInch() const { return m_pixelsPerInch; }

    // The components by role: the picture is drawn on the window itself,
    // the labels, the field and the buttons are windows. A label's role
    // gives its TLabel, a control's its window.
    TLabel& Label(Role role) const;
    HWND Control(Role role) const;

    std::string Text(Role role) const override;
    // A label's text resizes the window to its content.
    void SetText(Role role, std::string_view text) override;
    char DecimalSeparator() const override { return m_decimalSeparator; }
    void ShowError(const std::exception& error) override;
    void Print() override;

    // Where a component stands now, by its role, or by its name in the
    // description (for the tests, which know the components by name).
    Bounds ComponentBounds(Role role) const;
    Bounds ComponentBounds(std::string_view name) const;

    // Draws the window's own surface: the picture. The labels and the
    // controls are windows of their own, over it.
    void Paint(HDC dc) const;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateComponents(bool transparentLabels);
    HWND CreateControl(const ComponentDescription& description, const ComponentLayout& layout);
    HBRUSH Backdrop();
    // The order the keyboard moves in between the controls: the order of
    // their windows.
    void SetTabOrder();
    // The role of the button that is that window, if it is one.
    std::optional<Role> ButtonRole(HWND window) const;
    // The window is always exactly as large as its components reach.
    void FitToContent();
    SIZE WindowSizeFor(PixelSize client) const;
    void ReadRegionalSettings();
    void MoveFocus(bool backwards);

    HWND m_window = nullptr;
    int m_pixelsPerInch = 96;
    char m_decimalSeparator = '.';
    UINT m_taskbarCreated = 0;
    HWND m_focused = nullptr;

    std::optional<Diagram> m_diagram;
    FontHandle m_windowFont;
    std::vector<FontHandle> m_controlFonts;
    // By the components' places in the description: the labels drawn on
    // the window, the controls that are windows of their own.
    ByRole<std::unique_ptr<TLabel>> m_labels;
    ByRole<HWND> m_controls{};
    BrushHandle m_backdrop;
    PixelSize m_backdropSize;
    PixelSize m_fitted;
};

} // namespace razu
