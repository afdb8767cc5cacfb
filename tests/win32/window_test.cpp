// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The Windows window as the user meets it: start state, "Calcul", the error
// box, the regional separator, keys and focus, the frame, the icon.

#include <gtest/gtest.h>

#include "windows_api.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "case_table.h"
#include "error_box.h"
#include "error_text.h"
#include "form_description.h"
#include "handlers.h"
#include "message_box_watch.h"
#include "png_image.h"
#include "diagram.h"
#include "razu.h"
#include "text_properties_cases.h"
#include "wide_text.h"
#include "window_image.h"
#include "windows_text_properties.h"

namespace {

using razu::Bounds;
using razu::TForm1;

// GetWindowTextLengthW does not count the ending null, so the buffer gets one character more, and
// the second resize cuts the string to what was really copied. An empty window text gives a buffer
// of one and comes back as an empty string.
std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The left and top of a client rectangle are 0, so its right and bottom are the width and height.
SIZE ClientSize(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return {rect.right, rect.bottom};
}

// The order matters: the expected texts from the case table and the arrays of corners in the tests
// are matched with these labels by index.
std::array<razu::TLabel*, 4> ResultLabels(TForm1& form)
{
    return {&form.Label(razu::Role::LowerWire), &form.Label(razu::Role::Spacing),
            &form.Label(razu::Role::LeftHalf), &form.Label(razu::Role::RightHalf)};
}

std::vector<std::u16string> ResultTexts(TForm1& form)
{
    std::vector<std::u16string> texts;
    for (razu::TLabel* label : ResultLabels(form))
        texts.push_back(label->Caption());
    return texts;
}

// The user's decimal separator as the regional settings keep it, put back
// when the test ends.
class UserDecimalSeparator {
public:
    // Reads the setting on construction, so an object of this class must exist before the first
    // Set(); otherwise the test's own value would be taken for the user's.
    UserDecimalSeparator() { m_had = Read(m_old); }
    ~UserDecimalSeparator()
    {
        // A value that was not there before is deleted, not written back as an empty text.
        if (m_had)
            Set(m_old);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal");
    }
    // The size is in bytes and includes the ending null: "," takes (1 + 1) * 2 = 4 bytes. This
    // changes only the registry; running windows hear of it through AnnounceRegionalChange().
    static void Set(const std::wstring& separator)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", REG_SZ,
                        separator.c_str(), static_cast<DWORD>((separator.size() + 1) * sizeof(wchar_t)));
    }

private:
    static bool Read(std::wstring& value)
    {
        wchar_t buffer[16];
        DWORD bytes = sizeof buffer;
        // RRF_RT_REG_SZ accepts a string value only, and RegGetValueW sees to it that the text
        // ends in a null, so the buffer can be assigned as a string below.
        if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                         nullptr, buffer, &bytes)
            != ERROR_SUCCESS)
            return false;
        value = buffer;
        return true;
    }
    bool m_had = false;
    std::wstring m_old;
};

// The text "intl" tells the receivers that the regional settings are what changed. The message is
// sent, not posted, so a window of this thread has handled it on return. The time limit and
// SMTO_ABORTIFHUNG keep a stuck window of another program from holding up the tests.
void AnnounceRegionalChange()
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 2000, &result);
}

// Builds and shows a new form for each test, so a test starts with empty result labels and the
// starting frequency, whatever ran before it.
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_form = std::make_unique<TForm1>(GetModuleHandleW(nullptr));
        m_form->Show(SW_SHOWNORMAL);
        // Showing a window leaves messages in the queue; they are handled here so that the test
        // body meets a settled window.
        m_form->HandlePendingMessages();
    }

    // Types a text into the field and presses "Calcul"; the box it shows,
    // if any.
    std::optional<ShownBox> Calcul(const std::wstring& text)
    {
        SetWindowTextW(m_form->Control(razu::Role::Frequency), text.c_str());
        // BM_CLICK is sent, so the call returns only when the click has been handled, and a modal
        // box would hold it until the box is closed. The click therefore has to run inside the
        // watch. An empty result means that no box came up.
        return WatchForMessageBox([&] {
            SendMessageW(m_form->Control(razu::Role::Calcul), BM_CLICK, 0, 0);
            m_form->HandlePendingMessages();
        });
    }

    std::unique_ptr<TForm1> m_form;
};

std::u16string Text16(const std::string& utf8)
{
    return razu::Utf16FromWtf8(utf8);
}

std::wstring WideText(const std::string& utf8)
{
    return razu::Wide(Text16(utf8));
}

// Keeps the order of the table, which must be that of ResultLabels() because whole vectors are
// compared with ResultTexts().
std::vector<std::u16string> Texts(const razu::LongueurTexts& texts)
{
    std::vector<std::u16string> all;
    for (const std::string& text : texts.texts)
        all.push_back(Text16(text));
    return all;
}

// The cases every suite shares (tests/cases/cases.json).
const razu::cases::CaseTable& kCases = razu::cases::Cases();
// The constants from here on read kCases while they are initialised, which happens from top to
// bottom, so they must stay below it.
const razu::cases::CalculCase& kStart = kCases.Calcul("7100");
const std::vector<std::u16string> kResults7100 = Texts(kStart.metres);
const std::vector<std::u16string> kResults3600 = Texts(kCases.Calcul("3600").metres);

TEST_F(WindowTest, StartsAsDescribed)
{
    TForm1& form = *m_form;
    EXPECT_EQ(TextOf(form.Handle()), L"***RAZU@VAK***");
    const SIZE client = ClientSize(form.Handle());
    EXPECT_EQ(client.cx, 491);
    EXPECT_EQ(client.cy, 233);
    EXPECT_EQ(form.PixelsPerInch(), 96);

    EXPECT_EQ(TextOf(form.Control(razu::Role::Frequency)), L"7100");
    EXPECT_EQ(GetFocus(), form.Control(razu::Role::Frequency));
    // The two start with values other than the expected 0 and 4, so a message that wrote nothing
    // would fail the test.
    DWORD start = 1;
    DWORD end = 0;
    SendMessageW(form.Control(razu::Role::Frequency), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u) << "the whole text selected";
    EXPECT_EQ(TextOf(form.Control(razu::Role::Calcul)), L"Calcul");
    EXPECT_EQ(TextOf(form.Control(razu::Role::Print)), L"Print");

    const std::array<POINT, 4> corners{{{241, 160}, {8, 112}, {136, 40}, {336, 40}}};
    // The size of an empty label comes from the font in use, so it is measured and not written as
    // a number. Only the corners are fixed by the design.
    const SIZE blank = form.Label(razu::Role::LowerWire).TextSize(u"");
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const razu::TLabel& label = *ResultLabels(form)[i];
        EXPECT_TRUE(label.Caption().empty());
        EXPECT_EQ(label.BoundsRect(), (Bounds{corners[i].x, corners[i].y, blank.cx, blank.cy}));
    }
    EXPECT_EQ(form.Label(razu::Role::Unit).Caption(), u"KHz");
    const SIZE unit = form.Label(razu::Role::Unit).TextSize(u"KHz");
    EXPECT_EQ(form.Label(razu::Role::Unit).BoundsRect(), (Bounds{400, 98, unit.cx, unit.cy}));
    // Bounds are left, top, width and height: the field runs from 312 to 387, short of the unit at
    // 400, and the first button ends at 361, six pixels before the second at 367.
    EXPECT_EQ(form.ComponentBounds("EditFr"), (Bounds{312, 97, 75, 27}));
    EXPECT_EQ(form.ComponentBounds("Button1"), (Bounds{312, 130, 49, 27}));
    EXPECT_EQ(form.ComponentBounds("Button2"), (Bounds{367, 130, 50, 27}));
}

// How many pixels of the window's image outside its components show the
// diagram unstretched from the corner, and the first that does not.
struct DiagramSeen {
    // Counts each uncovered pixel, whether it matches or not, so that a caller can tell a real
    // comparison from one that had next to nothing to compare.
    int compared = 0;
    // Stays empty when no compared pixel differs.
    std::optional<POINT> firstOther;
};

DiagramSeen DiagramOutsideComponents(TForm1& form, const razu::WindowImage& image)
{
    // The diagram is decoded here from the program's own resource, so the expected pixels do not
    // come from the window under test.
    HRSRC found = FindResourceW(nullptr, L"ANTENNA", MAKEINTRESOURCEW(10));
    // LockResource points into the loaded module; the bytes stay valid while it is loaded and are
    // not freed.
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, found)));
    const razu::RgbImage diagram = razu::DecodeIndexedPng({bytes, SizeofResource(nullptr, found)});
    std::vector<Bounds> components;
    // The picture is the diagram itself. Counted as a component it would cover the very pixels to
    // compare, so it is left out.
    for (const razu::ComponentDescription& component : razu::kForm1.components)
        if (component.kind != razu::ComponentKind::Picture)
            components.push_back(form.ComponentBounds(component.name));
    // The right and bottom edges are exclusive: a pixel at b.Right() already belongs to the
    // diagram.
    const auto covered = [&](int x, int y) {
        for (const Bounds& b : components)
            if (x >= b.left && x < b.Right() && y >= b.top && y < b.Bottom())
                return true;
        return false;
    };
    DiagramSeen seen;
    // Goes over the diagram's size, not the window's, so a window larger than the diagram is
    // compared only where the diagram lies. The image must be at least as large as the diagram.
    for (int y = 0; y < diagram.height; ++y)
        for (int x = 0; x < diagram.width; ++x)
            if (!covered(x, y)) {
                // Only the first difference is kept, in reading order from the top left; the loop
                // goes on so that the count is complete.
                if (image.At(x, y) != diagram.At(x, y) && !seen.firstOther)
                    seen.firstOther = POINT{x, y};
                ++seen.compared;
            }
    return seen;
}

// Outside its components the window shows the diagram, pixel for pixel.
TEST_F(WindowTest, ShowsTheDiagramUnstretched)
{
    const razu::WindowImage image(*m_form);
    ASSERT_EQ(image.Size(), (razu::PixelSize{491, 233}));
    const DiagramSeen seen = DiagramOutsideComponents(*m_form, image);
    // The window has 491 * 233 = 114403 pixels, of which the field and the buttons take 2025 +
    // 1323 + 1350 = 4698. The limit makes sure that the check below does not pass merely because
    // little was compared.
    EXPECT_GT(seen.compared, 100000);
    // The text after << is evaluated only when the check fails, and then firstOther holds a point,
    // so reading it is valid.
    EXPECT_FALSE(seen.firstOther) << "differs at (" << seen.firstOther->x << ", " << seen.firstOther->y << ")";
}

// Without visual themes (Wine's classic look) each label shows on an aqua
// box; with them it would be transparent.
TEST_F(WindowTest, LabelsPaintTheirColourOnlyWithoutThemes)
{
    const razu::WindowImage image(*m_form);
    const Bounds label = m_form->Label(razu::Role::Spacing).BoundsRect();
    // Pixels of the image are compared as 0xRRGGBB: no red, full green and blue.
    const std::uint32_t aqua = 0x00ffff;
    if (m_form->Label(razu::Role::Spacing).Transparent())
        EXPECT_NE(image.At(label.left, label.top), aqua);
    else
        EXPECT_EQ(image.At(label.left, label.top), aqua);
}

// The window's client area as the screen shows it.
std::vector<std::uint32_t> OnScreen(HWND window, razu::PixelSize size)
{
    // The copy is made from the whole screen, so the client area's corner is needed in screen
    // coordinates. Anything lying over the window would be copied too.
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    BITMAPINFO info{};
    // The negative height puts the top row first, so that pixel (x, y) is at y * width + x. At 32
    // bits per pixel the rows have no padding.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.width, -size.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    // The bitmap owns the memory that bits points to, so the pixels must be copied out before it
    // is released.
    const razu::BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const razu::DeviceContext dc(CreateCompatibleDC(nullptr));
    const razu::Selected selected(dc.get(), bitmap.get());
    const razu::WindowDC screen(nullptr);
    BitBlt(dc.get(), 0, 0, size.width, size.height, screen.Get(), corner.x, corner.y, SRCCOPY);
    // GDI may keep drawing calls in a batch; the flush makes sure that the copy is finished before
    // the memory is read directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> shown(pixels, pixels + static_cast<std::size_t>(size.width) * size.height);
    // The top byte of a 32-bit BI_RGB pixel carries no colour and may hold anything, so it is
    // cleared before the comparison.
    for (std::uint32_t& pixel : shown)
        pixel &= 0xffffff;
    return shown;
}

// The field's caret and the focused button's frame show on the screen
// only: the comparison leaves the controls out.
bool InAControl(const TForm1& form, int x, int y)
{
    for (const char* name : {"EditFr", "Button1", "Button2"}) {
        const Bounds b = form.ComponentBounds(name);
        if (x >= b.left && x < b.Right() && y >= b.top && y < b.Bottom())
            return true;
    }
    return false;
}

// One look of the labels, asked for in the form's constructor, so both are tested whatever themes
// the system has.
struct LabelLook {
    const char* name;
    bool transparent;
};

// Does not derive from WindowTest, whose SetUp() builds the form without choosing the look.
class LabelLookTest : public testing::TestWithParam<LabelLook> {};

// Results that change width, one after the other: what the screen shows
// is what the window draws afresh, pixel for pixel, so no old text is left
// behind; under a label the diagram shows through, or the label's aqua.
TEST_P(LabelLookTest, AChangedResultLeavesNothingOfTheOld)
{
    TForm1 form(GetModuleHandleW(nullptr), GetParam().transparent);
    form.Show(SW_SHOWNORMAL);
    form.HandlePendingMessages();
    // Without this check a form that ignored the constructor's argument would have the same look
    // tested twice.
    ASSERT_EQ(form.Label(razu::Role::LowerWire).Transparent(), GetParam().transparent);
    const razu::Diagram diagram;
    // One form takes all five values in turn, so each result is drawn where the previous one
    // stood, sometimes longer and sometimes shorter.
    for (const wchar_t* typed : {L"7100", L"-1", L"3600", L"$7FFFFFFF", L"7100"}) {
        SetWindowTextW(form.Control(razu::Role::Frequency), typed);
        razu::Click(form, razu::Role::Calcul);
        form.HandlePendingMessages();
        // Makes a pending repaint happen now, so that the screen is up to date before it is
        // copied.
        UpdateWindow(form.Handle());
        const razu::WindowImage drawn(form);
        const std::vector<std::uint32_t> shown = OnScreen(form.Handle(), drawn.Size());
        int differing = 0;
        // The sum adds 1 for each pixel outside the field and the buttons whose screen colour is
        // not the freshly drawn one.
        for (int y = 0; y < drawn.Size().height; ++y)
            for (int x = 0; x < drawn.Size().width; ++x)
                differing += !InAControl(form, x, y)
                             && shown[static_cast<std::size_t>(y) * drawn.Size().width + x] != drawn.At(x, y);
        EXPECT_EQ(differing, 0) << "after " << testing::PrintToString(std::wstring(typed));
    }
    // The corner of a label holds no ink: there the label's background shows.
    const Bounds label = form.Label(razu::Role::Spacing).BoundsRect();
    const razu::WindowImage image(form);
    const razu::DeviceContext memory(CreateCompatibleDC(nullptr));
    // The diagram is shown unstretched from the window's corner, so the label's position in the
    // window is also the position in the bitmap of the pixel beneath it.
    const razu::Selected picture(memory.get(), diagram.Bitmap());
    const COLORREF under = GetPixel(memory.get(), label.left, label.top);
    // A COLORREF has red in its lowest byte, the image has it in the highest of three, so the
    // colour is put together again: the COLORREF 0xffff00 becomes 0x00ffff, aqua.
    const std::uint32_t sky = std::uint32_t(GetRValue(under)) << 16 | GetGValue(under) << 8 | GetBValue(under);
    EXPECT_EQ(image.At(label.left, label.top), GetParam().transparent ? sky : 0x00ffffu);
}

INSTANTIATE_TEST_SUITE_P(Themes, LabelLookTest,
                         testing::Values(LabelLook{"transparent", true}, LabelLook{"aqua", false}),
                         [](const testing::TestParamInfo<LabelLook>& info) { return info.param.name; });

// Unlike the table's own case, this one keeps the separator as a string, so that a separator of
// two characters can be tested as well.
struct CalculCase {
    std::string name;
    std::wstring typed;
    std::wstring separator;
    std::vector<std::u16string> results;
};

class CalculTest : public WindowTest, public testing::WithParamInterface<CalculCase> {};

TEST_P(CalculTest, PutsTheFourLengthsInTheLabels)
{
    const CalculCase& row = GetParam();
    // Declared before the first Set(), and restores the user's separator even when an assertion
    // ends the test early.
    UserDecimalSeparator keep;
    UserDecimalSeparator::Set(row.separator);
    AnnounceRegionalChange();
    m_form->HandlePendingMessages();

    EXPECT_FALSE(Calcul(row.typed));

    EXPECT_EQ(ResultTexts(*m_form), row.results);
    // In the order of ResultLabels(): a result may change a label's width but not its corner.
    const std::array<POINT, 4> corners{{{241, 160}, {8, 112}, {136, 40}, {336, 40}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const razu::TLabel& label = *ResultLabels(*m_form)[i];
        const Bounds bounds = label.BoundsRect();
        EXPECT_EQ(bounds.left, corners[i].x);
        EXPECT_EQ(bounds.top, corners[i].y);
        const SIZE text = label.TextSize(label.Caption());
        EXPECT_EQ(bounds.width, text.cx);
        EXPECT_LT(bounds.Right(), 491) << "inside the picture";
    }
    // New results must not make the window grow or shrink.
    const SIZE client = ClientSize(m_form->Handle());
    EXPECT_EQ(client.cx, 491);
    EXPECT_EQ(client.cy, 233);
}

std::vector<CalculCase> CalculCases()
{
    std::vector<CalculCase> rows;
    // Names such as "7100, comma" hold characters that GoogleTest does not take in the name of a
    // parameterised test, so they go through TestName() first.
    for (const razu::cases::CalculCase& row : kCases.calcul)
        rows.push_back({razu::cases::TestName(row.name), WideText(row.text), std::wstring(1, wchar_t(row.separator)),
                        Texts(row.metres)});
    // Only Windows keeps the separator as a text the user may make longer
    // than a character: the full stop is taken then.
    rows.push_back({"separatorTooLong", WideText(kStart.text), L"::", kResults7100});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Frequencies, CalculTest, testing::ValuesIn(CalculCases()),
                         [](const testing::TestParamInfo<CalculCase>& info) { return info.param.name; });

// The separator is the one in force once Windows has announced it: a
// change made meanwhile by another program is followed at the next click.
TEST_F(WindowTest, FollowsTheAnnouncedRegionalSettings)
{
    UserDecimalSeparator keep;
    UserDecimalSeparator::Set(L".");
    AnnounceRegionalChange();
    m_form->HandlePendingMessages();
    // Its texts serve twice: before the announcement the click must still give the result with the
    // full stop, after it the one with the comma.
    const razu::cases::CalculCase& comma = kCases.Calcul("7100, comma");
    ASSERT_FALSE(Calcul(WideText(kStart.text)));
    EXPECT_EQ(m_form->Label(razu::Role::LowerWire).Caption(), kResults7100[0]);

    // Changes the registry without telling the form. A form that read the registry at each click
    // would fail the next check.
    UserDecimalSeparator::Set(L",");
    ASSERT_FALSE(Calcul(WideText(comma.text)));
    EXPECT_EQ(m_form->Label(razu::Role::LowerWire).Caption(), kResults7100[0]) << "not announced yet";

    AnnounceRegionalChange();
    m_form->HandlePendingMessages();
    ASSERT_FALSE(Calcul(WideText(comma.text)));
    EXPECT_EQ(m_form->Label(razu::Role::LowerWire).Caption(), Text16(comma.metres[razu::Longueur::LowerWire]));
}

TEST_F(WindowTest, ALongerResultWidensItsLabelAndAShorterNarrowsIt)
{
    const razu::cases::CalculCase& longer = kCases.Calcul(kCases.wide);
    const razu::cases::CalculCase& shorter = kCases.Calcul(kCases.narrow);
    ASSERT_FALSE(Calcul(WideText(longer.text)));
    EXPECT_EQ(m_form->Label(razu::Role::LowerWire).Caption(), Text16(longer.metres[razu::Longueur::LowerWire]));
    // The bounds are taken between the two calculations, since the same label is used for both.
    // Its corner stays, so the change of width happens at the right edge.
    const Bounds wide = m_form->Label(razu::Role::LowerWire).BoundsRect();
    ASSERT_FALSE(Calcul(WideText(shorter.text)));
    const Bounds narrow = m_form->Label(razu::Role::LowerWire).BoundsRect();
    EXPECT_EQ(wide.left, narrow.left);
    EXPECT_EQ(wide.top, narrow.top);
    EXPECT_GT(wide.width, narrow.width);
    // Narrower than before is not enough: the label must fit the new text exactly.
    EXPECT_EQ(narrow.width,
              m_form->Label(razu::Role::LowerWire).TextSize(Text16(shorter.metres[razu::Longueur::LowerWire])).cx);
    EXPECT_EQ(ClientSize(m_form->Handle()).cx, 491);
}

TEST_F(WindowTest, AnEmptyFieldOrZeroLeavesTheResults)
{
    // Fills the labels first. With empty labels a row that wrongly cleared them would pass
    // unnoticed.
    ASSERT_FALSE(Calcul(WideText(kStart.text)));
    for (const razu::cases::NoChangeCase& row : kCases.noChange) {
        EXPECT_FALSE(Calcul(WideText(row.text))) << "no box for " << row.name;
        EXPECT_EQ(ResultTexts(*m_form), kResults7100) << row.name;
    }
}

// One refused text: what is typed and the whole message expected in the box, not only a part of
// it.
struct BadTextCase {
    std::string name;
    std::wstring typed;
    std::wstring shown;
};

class BadTextTest : public WindowTest, public testing::WithParamInterface<BadTextCase> {};

TEST_P(BadTextTest, ShowsTheConversionErrorInABox)
{
    // Puts known results in the labels, so that the check after the box can tell that the failed
    // conversion left them alone.
    ASSERT_FALSE(Calcul(WideText(kStart.text)));
    const BadTextCase& row = GetParam();

    const std::optional<ShownBox> box = Calcul(row.typed);

    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, razu::Wide(razu::ApplicationTitle()));
    EXPECT_EQ(box->text, row.shown);
    EXPECT_TRUE(box->errorIcon);
    EXPECT_EQ(box->buttons, 1);
    EXPECT_TRUE(box->okButton);
    EXPECT_EQ(box->owner, m_form->Handle());
    // Noted while the box was up; by the time Calcul() returns the box is closed and the window
    // must be enabled again, as the last check wants.
    EXPECT_TRUE(box->ownerDisabled) << "the window waits for the box";
    EXPECT_EQ(ResultTexts(*m_form), kResults7100);
    // The refused text stays in the field, where the user can correct it.
    EXPECT_EQ(TextOf(m_form->Control(razu::Role::Frequency)), row.typed);
    EXPECT_TRUE(IsWindowEnabled(m_form->Handle())) << "the window goes on";
}

// What follows the typed text in the message. It begins with the two closing apostrophes, so
// typing 71x gives ''71x'' and then the rest of the sentence.
const std::wstring kTail = L"'' n'est pas une valeur enti\u00e8re valide.";

std::vector<BadTextCase> BadTextCases()
{
    std::vector<BadTextCase> rows;
    for (const razu::cases::BadTextCase& row : kCases.badText)
        rows.push_back({razu::cases::TestName(row.name), WideText(row.text), WideText(row.message)});
    // An unpaired surrogate reaches the message unchanged. The table cannot
    // hold one: a JSON reader refuses it.
    rows.push_back({"loneSurrogate", std::wstring(L"71") + wchar_t(0xd800) + L"00",
                    L"''71" + std::wstring(1, wchar_t(0xd800)) + L"00" + kTail});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Texts, BadTextTest, testing::ValuesIn(BadTextCases()),
                         [](const testing::TestParamInfo<BadTextCase>& info) { return info.param.name; });

// A megabyte pasted into the field is answered, shortened, and the window
// goes on.
TEST_F(WindowTest, AMegabyteIsShownShortened)
{
    std::wstring text;
    // Each piece has 9 characters, so the loop stops at 116509 pieces, 1048581 characters, the
    // first multiple of 9 that reaches 1048576.
    while (text.size() < (1u << 20))
        text += L"7100 kHz ";
    const std::optional<ShownBox> box = Calcul(text);
    ASSERT_TRUE(box);
    EXPECT_LE(box->text.size(), razu::kLongestShownError);
    // Two apostrophes and the 8 characters of "7100 kHz" make 10: the start of the typed text must
    // survive the shortening.
    EXPECT_EQ(box->text.substr(0, 10), L"''7100 kHz");
    // The end must survive as well, or the user would not learn what is wrong with the text.
    EXPECT_EQ(box->text.substr(box->text.size() - kTail.size()), kTail);
    EXPECT_EQ(TextOf(m_form->Control(razu::Role::Frequency)).size(), text.size()) << "the field keeps it all";
    EXPECT_FALSE(Calcul(L"3600"));
    EXPECT_EQ(m_form->Label(razu::Role::LowerWire).Caption(), kResults3600[0]);
}

// The windows whose name changed, as a screen reader following the window
// hears of it.
std::vector<HWND> g_renamed;

// A WinEvent callback gets no pointer of the caller's, so the windows are collected in a global.
void CALLBACK NoteRenamed(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    // Keeps only events about a window as a whole; those about its parts, such as the caret or a
    // child element, are left out.
    if (object == OBJID_WINDOW && child == CHILDID_SELF)
        g_renamed.push_back(window);
}

// A screen reader hears of a new result through the label's name-change
// event, received here as a screen reader receives it: out of context,
// through the message loop.
TEST_F(WindowTest, AnnouncesEachNewResult)
{
    // Out-of-context events arrive through the message loop of the thread that set the hook, so
    // they are seen only once that thread handles its messages. The process and thread numbers
    // leave out the events of other programs.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr,
                                               NoteRenamed, GetCurrentProcessId(), GetCurrentThreadId(),
                                               WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    for (const wchar_t* frequency : {L"7100", L"3600"}) {
        // Forgets the events of the previous frequency, which would otherwise satisfy the checks
        // for this one.
        g_renamed.clear();
        ASSERT_FALSE(Calcul(frequency));
        m_form->HandlePendingMessages();
        // Each label needs at least one event; more than one for the same change is accepted.
        for (razu::TLabel* label : ResultLabels(*m_form))
            EXPECT_GE(std::ranges::count(g_renamed, label->Handle()), 1)
                << razu::Wtf8FromUtf16(label->Caption()) << " at " << razu::Wtf8FromUtf16(razu::Utf16(frequency));
        // The unit's text does not change, so an event for it would have a screen reader repeat it
        // for nothing.
        EXPECT_EQ(std::ranges::count(g_renamed, m_form->Label(razu::Role::Unit).Handle()), 0) << "the unit stays";
    }
    UnhookWinEvent(hook);
}

// Does for one key what a message loop does: the form sees the message first, and only if it does
// not take it is it translated and dispatched. Dispatching a message already taken would have the
// key act twice.
void Key(TForm1& form, HWND target, WPARAM key)
{
    MSG message{target, WM_KEYDOWN, key, 0, 0, {}};
    if (!form.PreTranslateMessage(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // TranslateMessage posts the character as a message of its own, so the queue has to be emptied
    // before the effect is checked.
    form.HandlePendingMessages();
}

TEST_F(WindowTest, EnterPressesOnlyAFocusedButton)
{
    SetWindowTextW(m_form->Control(razu::Role::Frequency), L"3600");
    Key(*m_form, m_form->Control(razu::Role::Frequency), VK_RETURN);
    // The form is new, so an empty caption proves that nothing was calculated, even though the
    // field holds a valid 3600.
    EXPECT_TRUE(m_form->Label(razu::Role::LowerWire).Caption().empty()) << "Enter in the field calculates nothing";

    SetFocus(m_form->Control(razu::Role::Calcul));
    Key(*m_form, m_form->Control(razu::Role::Calcul), VK_RETURN);
    EXPECT_EQ(m_form->Label(razu::Role::LowerWire).Caption(), kResults3600[0]);
}

TEST_F(WindowTest, TabGoesFieldCalculPrintAndSelectsTheField)
{
    SetWindowTextW(m_form->Control(razu::Role::Frequency), L"3600");
    // Puts the caret in the middle with nothing selected, so the selection found at the end can
    // only come from tabbing back into the field.
    SendMessageW(m_form->Control(razu::Role::Frequency), EM_SETSEL, 2, 2);
    Key(*m_form, GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), m_form->Control(razu::Role::Calcul));
    Key(*m_form, GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), m_form->Control(razu::Role::Print));
    Key(*m_form, GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), m_form->Control(razu::Role::Frequency));
    DWORD start = 1;
    DWORD end = 0;
    SendMessageW(m_form->Control(razu::Role::Frequency), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    // The length of "3600": the selection covers the whole text.
    EXPECT_EQ(end, 4u);
}

TEST_F(WindowTest, KeepsTheSizeOfItsContent)
{
    // Asks for 800 by 600 with the frame included; the window must come out of it with its client
    // area unchanged.
    SetWindowPos(m_form->Handle(), nullptr, 0, 0, 800, 600, SWP_NOMOVE | SWP_NOZORDER);
    m_form->HandlePendingMessages();
    SIZE client = ClientSize(m_form->Handle());
    EXPECT_EQ(client.cx, 491);
    EXPECT_EQ(client.cy, 233);

    // Starts at zero, so the sizes checked below were written while the message was handled.
    MINMAXINFO limits{};
    SendMessageW(m_form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // Track sizes include the frame, so they are compared with the window's rectangle and not with
    // its client area.
    RECT window{};
    GetWindowRect(m_form->Handle(), &window);
    EXPECT_EQ(limits.ptMinTrackSize.x, window.right - window.left);
    EXPECT_EQ(limits.ptMaxTrackSize.x, window.right - window.left);
    EXPECT_EQ(limits.ptMaxTrackSize.y, window.bottom - window.top);

    // The size is held by the limits, not by the style: the frame keeps its sizing border and the
    // maximize button.
    const LONG style = GetWindowLongW(m_form->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
}

// Run with the screen at 144 pixels per inch (Wine's LogPixels): the font
// grows to 17 pixels, whose line of 21 against the design's 13 scales every
// component by 21/13 over the diagram, which keeps its pixels; past the
// diagram's right edge the window shows its own colour.
TEST(At144Dpi, ComponentsFollowTheRatioOfTextHeights)
{
    TForm1 form(GetModuleHandleW(nullptr));
    form.Show(SW_SHOWNORMAL);
    form.HandlePendingMessages();
    // Stops the test at any other resolution, because the numbers below hold only for the ratio
    // 21/13.
    ASSERT_EQ(form.PixelsPerInch(), 144) << "run with the screen at 144 pixels per inch";

    // Each number is scaled by 21/13 and rounded to the nearest: 312 gives 504, 97 gives 156.7 and
    // so 157, 75 gives 121.2 and so 121, 27 gives 43.6 and so 44.
    EXPECT_EQ(form.ComponentBounds("EditFr"), (Bounds{504, 157, 121, 44}));
    EXPECT_EQ(form.ComponentBounds("Button1"), (Bounds{504, 210, 79, 44}));
    EXPECT_EQ(form.ComponentBounds("Button2"), (Bounds{593, 210, 81, 44}));
    // The corner (241, 160) becomes 389.3 and 258.5, slightly under the half, so (389, 258).
    const Bounds labelA = form.Label(razu::Role::LowerWire).BoundsRect();
    EXPECT_EQ(labelA.left, 389);
    EXPECT_EQ(labelA.top, 258);
    EXPECT_EQ(labelA.height, 27) << "a 22-pixel font";
    const Bounds unit = form.Label(razu::Role::Unit).BoundsRect();
    EXPECT_EQ(unit.left, 646);
    EXPECT_EQ(unit.top, 158);
    EXPECT_EQ(unit.height, form.Label(razu::Role::Unit).TextSize(u"KHz").cy);

    // The picture is included here, unlike in DiagramOutsideComponents(), because the window has
    // to hold the diagram as well as the scaled components.
    std::vector<Bounds> all;
    for (const razu::ComponentDescription& component : razu::kForm1.components)
        all.push_back(form.ComponentBounds(component.name));
    const razu::PixelSize content = razu::ContentSize(all);
    const SIZE client = ClientSize(form.Handle());
    EXPECT_EQ(client.cx, content.width);
    EXPECT_EQ(client.cy, content.height);
    // The last check reads the window's rightmost column, which lies past the diagram only if the
    // window has become wider.
    EXPECT_GT(client.cx, 491);

    const razu::WindowImage image(form);
    const DiagramSeen seen = DiagramOutsideComponents(form, image);
    EXPECT_GT(seen.compared, 100000);
    EXPECT_FALSE(seen.firstOther) << "differs at (" << seen.firstOther->x << ", " << seen.firstOther->y << ")";
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(image.At(client.cx - 1, 0), std::uint32_t(GetRValue(face)) << 16 | GetGValue(face) << 8 | GetBValue(face));
}

// The icon holds each size at 32 bits per pixel.
TEST(ApplicationIcon, HoldsEverySizeAt32Bits)
{
    HRSRC group = FindResourceW(nullptr, L"MAINICON", MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    ASSERT_NE(group, nullptr);
    // A group resource holds no pixels; it is a directory that gives the number of a separate
    // image resource for each size.
    auto* directory = static_cast<BYTE*>(LockResource(LoadResource(nullptr, group)));
    for (const int side : {16, 24, 32, 48, 256}) {
        // Returns the entry that fits best, not necessarily an exact one. If 24 were absent,
        // another size would be found, and the width and height checks below would catch it.
        const int id = LookupIconIdFromDirectoryEx(directory, TRUE, side, side, LR_DEFAULTCOLOR);
        HRSRC image = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3) /* RT_ICON */);
        ASSERT_NE(image, nullptr) << side;
        // The two zeros ask for the image at its own size. Given a size here, Windows would scale
        // it and the size checks would prove nothing.
        HICON icon = CreateIconFromResourceEx(static_cast<BYTE*>(LockResource(LoadResource(nullptr, image))),
                                              SizeofResource(nullptr, image), TRUE, 0x00030000, 0, 0,
                                              LR_DEFAULTCOLOR);
        ASSERT_NE(icon, nullptr) << side;
        // GetIconInfo makes two new bitmaps that belong to the caller, so both are deleted below
        // in addition to the icon.
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colours{};
        GetObjectW(info.hbmColor, sizeof colours, &colours);
        EXPECT_EQ(colours.bmWidth, side);
        EXPECT_EQ(colours.bmHeight, side);
        EXPECT_EQ(colours.bmBitsPixel, 32) << side;
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

// The Windows API's Unicode answers as the error texts need.
TEST(WindowsTextProperties, AgreeWithWhatEveryPlatformAnswers)
{
    // Compares with an empty list and not with a count, so that a failure prints each
    // disagreement.
    EXPECT_EQ(text_properties_cases::Disagreements(razu::WindowsTextProperties()), std::vector<std::string>{});
}

} // namespace
