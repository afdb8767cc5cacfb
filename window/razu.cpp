// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "razu.h"

#include <QEvent>
#include <QString>

#include <stdexcept>
#include <vector>

#include "application_icon.h"
#include "calcul_longueurs.h"
#include "error_display.h"
#include "form_components.h"
#include "printout_access.h"
#include "regional_settings.h"
#include "wide_text.h"
#include "window_fonts.h"

// The diagram lives in an object library that reaches this program through a
// static one, where nothing else would pull its initialiser in.
static void InitialiseWindowResources()
{
    Q_INIT_RESOURCE(razu_diagram);
}

namespace razu {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    InitialiseWindowResources();
    ProvideTahoma();
    setObjectName(FromUtf8(kForm1.name));
    setWindowTitle(FromUtf8(kForm1.caption));
    m_pixelsPerInch = logicalDpiY();

    CreateComponents();
    setWindowIcon(ApplicationIcon());
    FitToContent();

    connect(Button1, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { Button1Click(Button1); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { Button2Click(Button2); }); });

    EditFr->setFocus(Qt::OtherFocusReason);
    EditFr->selectAll();
}

void TForm1::CreateComponents()
{
    const QString family = FromUtf8(kForm1.fontFamily);
    const FormLayout layout = QtFormLayout(m_pixelsPerInch, family);
    setFont(DescribedFont(family, layout.windowFontHeight, false));
    for (const ComponentDescription& component : kForm1.components)
        m_components[component.role] =
            CreateComponent(component, layout[component.role], family, *this);

    RAZU = Widget<TImage>(Role::Picture);
    LabelLongueurA = Widget<TLabel>(Role::LowerWire);
    LabelLongueurH = Widget<TLabel>(Role::Spacing);
    LabelLongueursBE = Widget<TLabel>(Role::LeftHalf);
    Label1 = Widget<TLabel>(Role::Unit);
    LabelLongueurBE = Widget<TLabel>(Role::RightHalf);
    EditFr = Widget<TEdit>(Role::Frequency);
    Button1 = Widget<TButton>(Role::Calcul);
    Button2 = Widget<TButton>(Role::Print);

    for (std::size_t i = 1; i < kTabOrder.size(); ++i)
        setTabOrder(m_components[kTabOrder[i - 1]], m_components[kTabOrder[i]]);

    // From now on the window follows its components whenever one of them
    // moves or is resized (a label taking a new result).
    for (QWidget* component : m_components)
        component->installEventFilter(this);
}

template <class Component>
Component* TForm1::Widget(Role role) const
{
    if (auto* component = qobject_cast<Component*>(m_components[role]))
        return component;
    throw std::logic_error("the window's component " + std::string(kForm1[role].name)
                           + " is not of the kind its role needs");
}

void TForm1::Button1Click(QObject* /*sender*/)
{
    const auto texts = CalculLongueurs(Wtf8FromUtf16(EditFr->text().toStdU16String()),
                                       RegionalDecimalSeparator());
    if (!texts)
        return;
    for (const Longueur longueur : kLongueurs)
        Widget<TLabel>(LabelOf(longueur))->setText(QString::fromStdString((*texts)[longueur]));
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
    std::vector<Bounds> bounds;
    for (const QWidget* component : m_components) {
        const QRect geometry = component->geometry();
        bounds.push_back({geometry.x(), geometry.y(), geometry.width(), geometry.height()});
    }
    const PixelSize content = ContentSize(bounds);
    // Content reaches from the window's own corner, whatever its first
    // component's position.
    setFixedSize(content.width, content.height);
}

} // namespace razu
