#pragma once

// The main window: the antenna diagram with the four result labels over it,
// the frequency field with its unit and the two buttons, built from the
// window's description on the Windows API.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "diagram.h"
#include "form_layout.h"
#include "label.h"
#include "windows_api.h"

namespace razu {

class TForm1 {
public:
    // Builds the window, hidden. Throws std::runtime_error when it cannot.
    explicit TForm1(HINSTANCE instance);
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

    void Button1Click(HWND sender);
    void Button2Click(HWND sender);

    // The components, in creation order: the picture and the labels are
    // drawn on the window itself, the field and the buttons are windows.
    TLabel& LabelLongueurA() { return Label(0); }
    TLabel& LabelLongueurH() { return Label(1); }
    TLabel& LabelLongueursBE() { return Label(2); }
    TLabel& Label1() { return Label(3); }
    TLabel& LabelLongueurBE() { return Label(4); }
    HWND EditFr() const { return m_editFr; }
    HWND Button1() const { return m_button1; }
    HWND Button2() const { return m_button2; }

    // Where a component stands now, by its name in the description.
    Bounds ComponentBounds(std::string_view name) const;

    // Draws the window's own surface: the picture, then the labels.
    void Paint(HDC dc) const;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    void CreateComponents();
    HWND CreateControl(const ComponentDescription& description, const ComponentLayout& layout);
    TLabel& Label(std::size_t index) { return *m_labels[index]; }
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
    FontHandle m_fieldFont;
    std::array<std::unique_ptr<TLabel>, 5> m_labels;
    HWND m_editFr = nullptr;
    HWND m_button1 = nullptr;
    HWND m_button2 = nullptr;
    PixelSize m_fitted;
};

} // namespace razu
