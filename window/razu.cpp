// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "razu.h"

#include <QEvent>
#include <QString>

#include <algorithm>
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
    for (std::size_t i = 0; i < kForm1.components.size(); ++i)
        m_components << CreateComponent(kForm1.components[i], layout.components[i], family, *this);

    RAZU = Find<TImage>("RAZU");
    LabelLongueurA = Find<TLabel>("LabelLongueurA");
    LabelLongueurH = Find<TLabel>("LabelLongueurH");
    LabelLongueursBE = Find<TLabel>("LabelLongueursBE");
    Label1 = Find<TLabel>("Label1");
    LabelLongueurBE = Find<TLabel>("LabelLongueurBE");
    EditFr = Find<TEdit>("EditFr");
    Button1 = Find<TButton>("Button1");
    Button2 = Find<TButton>("Button2");

    std::vector<const ComponentDescription*> tabOrder;
    for (const ComponentDescription& component : kForm1.components)
        if (component.tabOrder >= 0)
            tabOrder.push_back(&component);
    std::ranges::sort(tabOrder, {}, &ComponentDescription::tabOrder);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(Find<QWidget>(tabOrder[i - 1]->name), Find<QWidget>(tabOrder[i]->name));

    // From now on the window follows its components whenever one of them
    // moves or is resized (a label taking a new result).
    for (QWidget* component : m_components)
        component->installEventFilter(this);
}

template <class Component>
Component* TForm1::Find(std::string_view name) const
{
    for (QWidget* widget : m_components)
        if (widget->objectName() == FromUtf8(name))
            if (auto* component = qobject_cast<Component*>(widget))
                return component;
    throw std::logic_error("the window's description has no component " + std::string(name));
}

void TForm1::Button1Click(QObject* /*sender*/)
{
    const auto texts = CalculLongueurs(Wtf8FromUtf16(EditFr->text().toStdU16String()),
                                       RegionalDecimalSeparator());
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
