// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The main window: the antenna diagram with the four result labels over it,
// the frequency field with its unit and the two buttons, built from the
// window's description.

#include <QWidget>

#include "controls.h"
#include "form_description.h"

namespace razu {

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The screen's logical pixels per inch when the window was built: what
    // the printout scales the window's image by.
    int PixelsPerInch() const { return m_pixelsPerInch; }

    void Button1Click(QObject* sender);
    void Button2Click(QObject* sender);

    // The components, in creation order.
    TImage* RAZU = nullptr;
    TLabel* LabelLongueurA = nullptr;
    TLabel* LabelLongueurH = nullptr;
    TLabel* LabelLongueursBE = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* LabelLongueurBE = nullptr;
    TEdit* EditFr = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    // The widget of a role, as the kind the description gives it.
    template <class Component>
    Component* Widget(Role role) const;
    // The window is always exactly as large as its components reach.
    void FitToContent();

    int m_pixelsPerInch = 96;
    ByRole<QWidget*> m_components{};
};

} // namespace razu
