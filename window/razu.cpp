#include "razu.h"

#include <QEvent>
#include <QRect>
#include <QString>

#include "application_icon.h"
#include "calcul_longueurs.h"
#include "error_display.h"
#include "form_scaling.h"
#include "printout_access.h"
#include "regional_settings.h"
#include "window_fonts.h"

// The diagram lives in an object library that reaches this program through a
// static one, where nothing else would pull its initialiser in.
static void InitialiseWindowResources()
{
    Q_INIT_RESOURCE(razu_diagram);
}

namespace razu {

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    InitialiseWindowResources();
    ProvideTahoma();
    setupUi(this);

    m_pixelsPerInch = logicalDpiY();
    ScaleToScreen(*this, m_pixelsPerInch);
    for (TLabel* label : {LabelLongueurA, LabelLongueurH, LabelLongueursBE, Label1, LabelLongueurBE})
        label->AdjustBounds();

    setWindowIcon(ApplicationIcon());

    // The window follows its components whenever one of them moves or is
    // resized (a label taking a new result).
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
    FitToContent();

    connect(Button1, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { Button2Click(Button2); }); });

    EditFr->setFocus(Qt::OtherFocusReason);
    EditFr->selectAll();
}

void TForm1::Button1Click(QObject* /*sender*/)
{
    const auto texts =
        CalculLongueurs(EditFr->text().toStdString(), RegionalDecimalSeparator());
    if (!texts)
        return;
    LabelLongueurA->setText(QString::fromStdString(texts->labelLongueurA));
    LabelLongueurH->setText(QString::fromStdString(texts->labelLongueurH));
    LabelLongueursBE->setText(QString::fromStdString(texts->labelLongueursBE));
    LabelLongueurBE->setText(QString::fromStdString(texts->labelLongueurBE));
}

void TForm1::Button2Click(QObject* /*sender*/)
{
    PrintWindowOnPrinter(*this, m_pixelsPerInch);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        FitToContent();
    return QWidget::eventFilter(watched, event);
}

void TForm1::FitToContent()
{
    QRect content;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        content |= child->geometry();
    // Content reaches from the window's own corner, whatever its first
    // component's position.
    setFixedSize(content.right() + 1, content.bottom() + 1);
}

} // namespace razu
