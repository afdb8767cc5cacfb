#include "razu.h"

#include <QChildEvent>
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

namespace {

// The window's components, as opposed to the windows it owns (an error box).
bool IsComponent(const QObject& child)
{
    return child.isWidgetType() && !static_cast<const QWidget&>(child).isWindow();
}

} // namespace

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

bool TForm1::event(QEvent* event)
{
    if (IsStoredFontHeightChange(*event))
        ApplyStoredFontHeight(*this);
    return QWidget::event(event);
}

void TForm1::childEvent(QChildEvent* event)
{
    // Each component is watched from the moment it is created: for its font
    // height as the description sets it, and afterwards for its bounds.
    if (event->added() && IsComponent(*event->child()))
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (IsStoredFontHeightChange(*event))
        ApplyStoredFontHeight(*static_cast<QWidget*>(watched));
    // The window follows its components whenever one of them moves or is
    // resized (a label taking a new result).
    else if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        FitToContent();
    return QWidget::eventFilter(watched, event);
}

void TForm1::FitToContent()
{
    QRect content;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsComponent(*child))
            content |= child->geometry();
    }
    // Content reaches from the window's own corner, whatever its first
    // component's position.
    setFixedSize(content.right() + 1, content.bottom() + 1);
}

} // namespace razu
