// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "razu.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "accessible_names.h"
#include "error_box.h"
#include "handlers.h"
#include "printout.h"
#include "regional_settings.h"
#include "visual_themes.h"
#include "wide_text.h"

namespace razu {

namespace {

// Runs the program's form: it builds the window and its labels, fields and buttons from the table
// kForm1, keeps the window as large as its content, and turns messages into actions. Messages
// enter through WindowProcedure, which finds the form in the window's user data and hands them to
// Dispatch; button clicks go on to ClickShowingErrors. Text and SetText reach the components by
// role. The constructor's steps depend on their order, since sizing needs the diagram and the
// finished components. FitToContent stores the wanted client size in m_fitted, and the sizing
// messages enforce it.
constexpr wchar_t kClassName[] = L"TForm1";
// WS_CLIPCHILDREN keeps the diagram, drawn on the client area, from painting over the labels and
// controls standing on it.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExtendedStyle = WS_EX_APPWINDOW;
// Control identifiers, clear of IDOK and IDCANCEL, which the keyboard
// handling sends for Enter and Escape.
constexpr int kFirstControlId = 100;

std::wstring WideFromUtf8(std::string_view text)
{
    return Wide(Utf16FromWtf8(text));
}

// The minus sign asks for a character height, without internal leading, where a positive one would
// mean the cell height that LineHeight measures. A family that is not installed does not fail:
// Windows picks the nearest font.
FontHandle DescribedFont(int height, bool bold)
{
    const std::wstring family = WideFromUtf8(kForm1.fontFamily);
    HFONT font = CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, family.c_str());
    if (font == nullptr)
        throw std::runtime_error("The window's font cannot be made");
    return FontHandle(font);
}

// The height of the text "0" in the window's family at that character
// height: the cell height of a line.
int LineHeight(int height, bool bold)
{
    const FontHandle font = DescribedFont(height, bold);
    const WindowDC screen(nullptr);
    // Destroyed first of the three, so the font is out of the device context before both are
    // released.
    const Selected selected(screen.Get(), font.get());
    SIZE size{};
    GetTextExtentPoint32W(screen.Get(), L"0", 1, &size);
    return size.cy;
}

int ScreenPixelsPerInch()
{
    const WindowDC screen(nullptr);
    return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

COLORREF ColourRef(const Colour& colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    // Backdrop fills with the same system colour, so a transparent label past the diagram's edge
    // blends into the window. System colour brushes belong to Windows and are not deleted.
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXICON),
                                                      GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    // A second window of the same program finds the class there already.
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("The window's class cannot be registered");
}

// A label is read as its text, what it measures as its description; a
// control by what it does, whatever its caption or the text before it.
void DescribeForScreenReaders(HWND control, const ComponentDescription& description)
{
    if (!description.accessibleName.empty() || !description.accessibleDescription.empty())
        SetAccessibleTexts(control, WideFromUtf8(description.accessibleName),
                           WideFromUtf8(description.accessibleDescription));
}

} // namespace

TForm1::TForm1(HINSTANCE instance, std::optional<bool> transparentLabels)
{
    RegisterWindowClass(instance, WindowProcedure);
    m_taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    ReadRegionalSettings();
    // The diagram and the pixels per inch come before the components, as the layout uses the
    // density and FitToContent asks for the diagram's size.
    m_diagram.emplace();
    m_pixelsPerInch = ScreenPixelsPerInch();

    const std::wstring caption = WideFromUtf8(kForm1.caption);
    // Passing this lets WM_NCCREATE tie the window to the form, so Dispatch already runs during
    // this call, before any component exists.
    m_window = CreateWindowExW(kExtendedStyle, kClassName, caption.c_str(), kStyle, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, this);
    if (m_window == nullptr)
        throw std::runtime_error("The window cannot be made");
    // Decided once: a later change of theme leaves the labels as they are.
    CreateComponents(transparentLabels.value_or(VisualThemesInEffect()));
    FitToContent();
}

TForm1::~TForm1()
{
    if (m_window != nullptr) {
        // Detaching the form first sends the messages of DestroyWindow to DefWindowProcW, so no
        // dying form is called and WM_DESTROY posts no quit message. If the window was closed
        // earlier, WM_NCDESTROY has already cleared m_window and nothing is left to do.
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        DestroyWindow(m_window);
    }
}

void TForm1::CreateComponents(bool transparentLabels)
{
    const FormLayout layout = LayOutForm(kForm1, m_pixelsPerInch, kForm1.textHeight, LineHeight);
    // Made before the loop, since CreateControl gives this font to a control without a height of
    // its own.
    m_windowFont = DescribedFont(layout.windowFontHeight, false);

    for (const ComponentDescription& description : kForm1.components) {
        const Role role = description.role;
        const ComponentLayout& placed = layout[role];
        switch (description.kind) {
        case ComponentKind::Picture:
            break; // drawn by the window at (0, 0), at its own size
        case ComponentKind::Label:
            // A label must have a colour in kForm1. Only the left and top of its bounds last: the
            // label sizes itself to its caption.
            m_labels[role] = std::make_unique<TLabel>(m_window, placed.bounds,
                                                      DescribedFont(placed.fontHeight, description.bold),
                                                      ColourRef(*description.colour), transparentLabels);
            m_labels[role]->SetCaption(Utf16FromWtf8(description.text));
            DescribeForScreenReaders(m_labels[role]->Handle(), description);
            break;
        case ComponentKind::Edit:
        case ComponentKind::Button:
            m_controls[role] = CreateControl(description, placed);
            DescribeForScreenReaders(m_controls[role], description);
            break;
        }
    }
    SetTabOrder();
}

// Tab order is the stacking order from top to bottom. Sending each control to the bottom in turn
// leaves them in the order of kTabOrder: A, then B under it, then C under both.
void TForm1::SetTabOrder()
{
    for (const Role role : kTabOrder)
        SetWindowPos(m_controls[role], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

HWND TForm1::CreateControl(const ComponentDescription& description, const ComponentLayout& layout)
{
    const bool edit = description.kind == ComponentKind::Edit;
    const std::wstring text = WideFromUtf8(description.text);
    const Bounds& bounds = layout.bounds;
    // The component with index 3 gets identifier 103. Clicks are matched by window handle in
    // ButtonRole, not by this number.
    const auto id = static_cast<INT_PTR>(kFirstControlId + IndexOf(description.role));
    HWND control = CreateWindowExW(edit ? WS_EX_CLIENTEDGE : 0, edit ? L"EDIT" : L"BUTTON", text.c_str(),
                                   WS_CHILD | WS_VISIBLE | WS_TABSTOP
                                       | (edit ? ES_AUTOHSCROLL | ES_LEFT : BS_PUSHBUTTON),
                                   bounds.left, bounds.top, bounds.width, bounds.height, m_window,
                                   reinterpret_cast<HMENU>(id), nullptr, nullptr);
    if (control == nullptr)
        throw std::runtime_error("A control of the window cannot be made");
    HFONT font = m_windowFont.get();
    if (layout.fontHeight != 0) {
        // WM_SETFONT does not hand over ownership, so the font is kept here as long as the form;
        // the handle stays the same when the vector moves its elements.
        m_controlFonts.push_back(DescribedFont(layout.fontHeight, description.bold));
        font = m_controlFonts.back().get();
    }
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Any length: the whole text reaches the calculation and its message.
    if (edit)
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    return control;
}

TLabel& TForm1::Label(Role role) const
{
    if (!m_labels[role])
        throw std::logic_error("the window's component " + std::string(kForm1[role].name) + " is not a label");
    return *m_labels[role];
}

HWND TForm1::Control(Role role) const
{
    if (m_controls[role] == nullptr)
        throw std::logic_error("the window's component " + std::string(kForm1[role].name) + " is not a control");
    return m_controls[role];
}

// Null matches no button. This matters for WM_COMMAND, where Enter and Escape can arrive with a
// null handle and a notification code of 0, which equals BN_CLICKED.
std::optional<Role> TForm1::ButtonRole(HWND window) const
{
    for (const ComponentDescription& component : kForm1.components)
        if (component.kind == ComponentKind::Button && window != nullptr && m_controls[component.role] == window)
            return component.role;
    return std::nullopt;
}

Bounds TForm1::ComponentBounds(std::string_view name) const
{
    const std::optional<Role> role = RoleNamed(name);
    if (!role)
        throw std::invalid_argument("no component " + std::string(name));
    return ComponentBounds(*role);
}

Bounds TForm1::ComponentBounds(Role role) const
{
    switch (kForm1[role].kind) {
    case ComponentKind::Picture:
        return {0, 0, m_diagram->Size().width, m_diagram->Size().height};
    case ComponentKind::Label:
        return m_labels[role]->BoundsRect();
    case ComponentKind::Edit:
    case ComponentKind::Button:
        break;
    }
    RECT rect{};
    GetWindowRect(m_controls[role], &rect);
    MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void TForm1::Show(int showCommand)
{
    ShowWindow(m_window, showCommand);
    UpdateWindow(m_window);
    SetFocus(Control(Role::Frequency));
    SendMessageW(Control(Role::Frequency), EM_SETSEL, 0, -1);
}

bool TForm1::PreTranslateMessage(MSG& message)
{
    // Enter presses the focused button, as Space does; neither button is a
    // default button, so Enter anywhere else does nothing.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && ButtonRole(message.hwnd)) {
        SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return true;
    }
    // Tab and the arrows move between the controls, and a field reached so
    // has its text selected.
    return IsDialogMessageW(m_window, &message) != FALSE;
}

// Empties the thread's queue without waiting for more. Handlers can therefore run nested inside
// the caller, such as during a print job.
void TForm1::HandlePendingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Taken out here, the quit request would be lost to the message loop outside; posting
            // it again lets that loop end too.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (!PreTranslateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

std::string TForm1::Text(Role role) const
{
    switch (kForm1[role].kind) {
    case ComponentKind::Picture:
        return {};
    case ComponentKind::Label:
        return Wtf8FromUtf16(Label(role).Caption());
    case ComponentKind::Edit:
    case ComponentKind::Button:
        break;
    }
    const HWND control = Control(role);
    // One more for the terminating null: five characters need six places. The length
    // GetWindowTextW returns leaves the null out, and is the one used, as the announced length can
    // be larger than the text.
    std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1);
    const int length = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    return Wtf8FromUtf16(Utf16(std::wstring_view(text.data(), static_cast<std::size_t>(length))));
}

void TForm1::SetText(Role role, std::string_view text)
{
    switch (kForm1[role].kind) {
    case ComponentKind::Picture:
        throw std::logic_error("the window's component " + std::string(kForm1[role].name) + " has no text");
    case ComponentKind::Label:
        // A label grows and shrinks with its text, so the window is fitted again; a field or
        // button keeps its size whatever its text.
        Label(role).SetCaption(Utf16FromWtf8(text));
        FitToContent();
        return;
    case ComponentKind::Edit:
    case ComponentKind::Button:
        SetWindowTextW(Control(role), Wide(Utf16FromWtf8(text)).c_str());
        return;
    }
}

void TForm1::ShowError(const std::exception& error)
{
    // The qualifier is needed: a plain ShowError would find this member, not the function.
    razu::ShowError(error, m_window);
}

void TForm1::Print()
{
    PrintWindowOnPrinter(*this);
}

void TForm1::Paint(HDC dc) const
{
    m_diagram->Paint(dc);
}

HBRUSH TForm1::Backdrop()
{
    // What the form draws under its labels, the size of its client area:
    // the labels can stand past the diagram, where the window's colour
    // shows. Made again only when the window grows.
    RECT client{};
    GetClientRect(m_window, &client);
    // A minimised window has an empty client area, and a zero side would make
    // CreateCompatibleBitmap return a monochrome bitmap.
    const PixelSize size{std::max<int>(client.right, 1), std::max<int>(client.bottom, 1)};
    if (m_backdrop && size == m_backdropSize)
        return m_backdrop.get();
    const WindowDC screen(m_window);
    const BitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), size.width, size.height));
    {
        const DeviceContext memory(CreateCompatibleDC(screen.Get()));
        const Selected selected(memory.get(), bitmap.get());
        const RECT all{0, 0, size.width, size.height};
        FillRect(memory.get(), &all, GetSysColorBrush(COLOR_BTNFACE));
        Paint(memory.get());
    }
    // The brush keeps its own copy of the bitmap.
    m_backdrop.reset(CreatePatternBrush(bitmap.get()));
    m_backdropSize = size;
    return m_backdrop.get();
}

void TForm1::MoveFocus(bool backwards)
{
    HWND next = GetNextDlgTabItem(m_window, GetFocus(), backwards ? TRUE : FALSE);
    if (next == nullptr)
        return;
    SetFocus(next);
    // Edit fields report DLGC_HASSETSEL; push buttons do not and are left alone. The range 0 to -1
    // selects the whole text.
    if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(next, EM_SETSEL, 0, -1);
}

void TForm1::ReadRegionalSettings()
{
    m_decimalSeparator = RegionalDecimalSeparator();
}

SIZE TForm1::WindowSizeFor(PixelSize client) const
{
    // The frame grows outwards from the client area, so left and top turn negative. With borders
    // of 8 and a top part of 31, 400 by 300 gives -8, -31, 408, 308, a window of 416 by 339.
    RECT rect{0, 0, client.width, client.height};
    AdjustWindowRectEx(&rect, kStyle, FALSE, kExtendedStyle);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void TForm1::FitToContent()
{
    std::vector<Bounds> bounds;
    for (const ComponentDescription& component : kForm1.components)
        bounds.push_back(ComponentBounds(component.role));
    // Must be stored before SetWindowPos: that call raises WM_WINDOWPOSCHANGING, which replaces
    // the asked size with the one for m_fitted. With the old value the window would keep its old
    // size.
    m_fitted = ContentSize(bounds);
    const SIZE size = WindowSizeFor(m_fitted);
    SetWindowPos(m_window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK TForm1::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE carries the pointer given to CreateWindowExW. Messages before it, such as
    // WM_GETMINMAXINFO, find no form and take the default path.
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->Dispatch(message, wParam, lParam);
}

LRESULT TForm1::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Copied because WM_NCDESTROY clears m_window, and the final DefWindowProcW still needs the
    // handle.
    const HWND window = m_window;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_window, &paint);
        Paint(dc);
        EndPaint(m_window, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        for (const auto& label : m_labels)
            if (label && label->Handle() == reinterpret_cast<HWND>(lParam))
                return reinterpret_cast<LRESULT>(label->Colours(reinterpret_cast<HDC>(wParam), Backdrop()));
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            if (const std::optional<Role> button = ButtonRole(reinterpret_cast<HWND>(lParam)))
                ClickShowingErrors(*this, *button);
        return 0;
    case WM_GETMINMAXINFO: {
        // Dragging the frame or maximizing leaves the window at the size of
        // its content.
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        // Until the first FitToContent there is no size to enforce, and the system's limits stand.
        if (m_fitted.width > 0) {
            const SIZE size = WindowSizeFor(m_fitted);
            limits->ptMinTrackSize = limits->ptMaxTrackSize = limits->ptMaxSize = {size.cx, size.cy};
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGING: {
        // Nothing resizes the window but its content.
        auto* position = reinterpret_cast<WINDOWPOS*>(lParam);
        // With SWP_NOSIZE, cx and cy are ignored, so plain moves and restacking pass unchanged.
        if (m_fitted.width > 0 && !(position->flags & SWP_NOSIZE)) {
            const SIZE size = WindowSizeFor(m_fitted);
            position->cx = size.cx;
            position->cy = size.cy;
        }
        break;
    }
    case WM_NEXTDLGCTL:
        // What a dialog does for Tab: the next control in tab order, or
        // the previous one, and a field reached so has its text selected.
        MoveFocus(wParam != 0 && LOWORD(lParam) == 0);
        return 0;
    case WM_ACTIVATE:
        // The control that had the focus gets it back, as it was left.
        if (LOWORD(wParam) == WA_INACTIVE) {
            m_focused = GetFocus();
        } else if (m_focused != nullptr && IsChild(m_window, m_focused)) {
            SetFocus(m_focused);
            // Returning here keeps DefWindowProcW from moving the focus to the window itself.
            return 0;
        }
        break;
    case WM_SETTINGCHANGE:
        // The null test comes first, as a string view cannot be made from a null pointer. "intl"
        // names a change of regional settings.
        if (lParam != 0 && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
            ReadRegionalSettings();
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        m_window = nullptr;
        break;
    default:
        // The number comes from RegisterWindowMessageW at run time, so it cannot be a case label.
        // It is 0 if registering failed, and the second test keeps WM_NULL from matching then.
        if (message == m_taskbarCreated && message != 0)
            ReadRegionalSettings();
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace razu
