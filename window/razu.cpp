// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "razu.h"

#include <QEvent>
#include <QString>

#include <stdexcept>
#include <vector>

#include "application_icon.h"
#include "error_display.h"
#include "form_components.h"
#include "handlers.h"
#include "printout_access.h"
#include "regional_settings.h"
#include "wide_text.h"
#include "window_fonts.h"

// The diagram lives in an object library that reaches this program through a
// static one, where nothing else would pull its initialiser in.
static void InitialiseWindowResources()
{
    // The macro declares a function at global scope, so it has to be used outside any namespace;
    // this is why the wrapper stands before razu opens.
    Q_INIT_RESOURCE(razu_diagram);
}

namespace razu {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The order matters: the font is looked up and m_pixelsPerInch is set before CreateComponents,
// which hands both the family and that number to QtFormLayout. FitToContent and the connections
// follow, since they use the finished components.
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

    // The role is copied into the lambda, and naming this window as the context ends the
    // connection when the window is destroyed.
    for (const ComponentDescription& component : kForm1.components)
        if (component.kind == ComponentKind::Button)
            connect(Button(component.role), &QPushButton::clicked, this,
                    [this, role = component.role] { ClickShowingErrors(*this, role); });

    // With its text selected, the field takes a new frequency at the first key, without clearing
    // the old one.
    Edit(Role::Frequency)->setFocus(Qt::OtherFocusReason);
    Edit(Role::Frequency)->selectAll();
}

void TForm1::CreateComponents()
{
    const QString family = FromUtf8(kForm1.fontFamily);
    const FormLayout layout = QtFormLayout(m_pixelsPerInch, family);
    setFont(DescribedFont(family, layout.windowFontHeight, false));
    for (const ComponentDescription& component : kForm1.components)
        m_components[component.role] =
            CreateComponent(component, layout[component.role], family, *this);

    // Links neighbours in order: for A, B, C it calls setTabOrder(A, B), then (B, C). Starting at
    // 1 keeps i - 1 in range, and a single entry links nothing.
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
    // qobject_cast gives null for another class and for a null pointer alike, so a role whose
    // component is not created yet also ends in the exception.
    if (auto* component = qobject_cast<Component*>(m_components[role]))
        return component;
    throw std::logic_error("the window's component " + std::string(kForm1[role].name)
                           + " is not of the kind its role needs");
}

TImage* TForm1::Image(Role role) const
{
    return Widget<TImage>(role);
}

TLabel* TForm1::Label(Role role) const
{
    return Widget<TLabel>(role);
}

TEdit* TForm1::Edit(Role role) const
{
    return Widget<TEdit>(role);
}

TButton* TForm1::Button(Role role) const
{
    return Widget<TButton>(role);
}

// The described kind picks the accessor, so its cast fits the component. A picture leaves the text
// empty, whereas SetText throws for one.
std::string TForm1::Text(Role role) const
{
    QString text;
    switch (kForm1[role].kind) {
    case ComponentKind::Picture: break;
    case ComponentKind::Label: text = Label(role)->text(); break;
    case ComponentKind::Edit: text = Edit(role)->text(); break;
    case ComponentKind::Button: text = Button(role)->text(); break;
    }
    return Wtf8FromUtf16(text.toStdU16String());
}

void TForm1::SetText(Role role, std::string_view text)
{
    const QString shown = FromUtf8(text);
    switch (kForm1[role].kind) {
    case ComponentKind::Picture:
        throw std::logic_error("the window's component " + std::string(kForm1[role].name) + " has no text");
    case ComponentKind::Label: Label(role)->setText(shown); break;
    case ComponentKind::Edit: Edit(role)->setText(shown); break;
    case ComponentKind::Button: Button(role)->setText(shown); break;
    }
}

char TForm1::DecimalSeparator() const
{
    return RegionalDecimalSeparator();
}

void TForm1::ShowError(const std::exception& error)
{
    // Without the qualifier the name would find this member, which hides the function of the
    // namespace.
    razu::ShowError(error, this);
}

void TForm1::Print()
{
    PrintWindowOnPrinter(*this, m_pixelsPerInch);
}

// Qt sends both events after the geometry has changed, so FitToContent reads the new values. The
// filter sits on the components and not on the window, so the window's own resize does not come
// back here.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        FitToContent();
    return QWidget::eventFilter(watched, event);
}

// Dereferences each entry of m_components, so it may run only once all are created;
// CreateComponents installs the event filters last for that reason.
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
