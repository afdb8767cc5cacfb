#pragma once

// The main window: the antenna diagram with the four result labels over it,
// the frequency field with its unit and the two buttons.

#include <QWidget>

#include "ui_razu.h"

namespace razu {

class TForm1 : public QWidget, public Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The screen's logical pixels per inch when the window was built: what
    // the printout scales the window's image by.
    int PixelsPerInch() const { return m_pixelsPerInch; }

    void Button1Click(QObject* sender);
    void Button2Click(QObject* sender);

protected:
    bool event(QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window is always exactly as large as its components reach.
    void FitToContent();

    int m_pixelsPerInch = 96;
};

} // namespace razu
