// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The main window: the antenna diagram with the four result labels over it,
// the frequency field with its unit and the two buttons, built from the
// window's description.

#include <QWidget>

#include <exception>
#include <string>
#include <string_view>

#include "controls.h"
#include "form_description.h"
#include "front_end.h"

namespace razu {

// The window supplies the core's primitives (front_end.h); what a click
// does is the core's (handlers.h).
class TForm1 : public QWidget, public WindowFrontEnd
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The screen's logical pixels per inch when the window was built: what
    // the printout scales the window's image by.
    int PixelsPerInch() const { return m_pixelsPerInch; }

    // The components by role, each as the kind the description gives it;
    // std::logic_error for a role of another kind.
    TImage* Image(Role role) const;
    TLabel* Label(Role role) const;
    TEdit* Edit(Role role) const;
    TButton* Button(Role role) const;

    std::string Text(Role role) const override;
    void SetText(Role role, std::string_view text) override;
    char DecimalSeparator() const override;
    void ShowError(const std::exception& error) override;
    void Print() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    template <class Component>
    Component* Widget(Role role) const;
    // The window is always exactly as large as its components reach.
    void FitToContent();

    int m_pixelsPerInch = 96;
    ByRole<QWidget*> m_components{};
};

} // namespace razu
