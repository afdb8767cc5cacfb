// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu.exe read out as a screen reader reads it: from another process,
// through the accessibility layer (AccessibleObjectFromWindow on the
// window's client area, AccessibleChildren, each child window's own client
// object, its name, value, description and state).
//
//     screen_reader_tests RAZU_EXE

#include <gtest/gtest.h>

#include "windows_api.h"

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "case_table.h"
#include "razu_process.h"

namespace {

// Reads a running razu.exe through its accessible objects and checks names, values, descriptions
// and visibility. Walk turns the form's children into Read records by calling ReadObject on each,
// and the tests search those records or the visible names ShownNames takes from them. Calcul
// changes the window between walks, so a test must walk again to see new results. COM is
// initialised for the suite before the walks, and g_program is set by wmain before the fixtures
// start the program.
std::wstring g_program;

// MinGW's oleacc import library resolves IID_IAccessible to an import
// thunk, not to the identifier: the interface's own declaration has it.
const IID kIAccessible = __uuidof(IAccessible);

// The lengths of a row of the shared cases (tests/cases/cases.json), in
// the order of the labels; they are ASCII.
std::vector<std::wstring> Lengths(std::string_view row)
{
    std::vector<std::wstring> lengths;
    // Copying char by char widens the text correctly only because ASCII codes are the same in both
    // encodings.
    for (const std::string& text : razu::cases::Cases().Calcul(row).metres.texts)
        lengths.emplace_back(text.begin(), text.end());
    return lengths;
}

// What one accessible object reported. A string stays empty when its call fails or gives no text,
// and hidden stays false when no state could be read.
struct Read {
    std::wstring name;
    std::wstring value;
    std::wstring description;
    bool hidden = false;
    bool operator==(const Read&) const = default;
};

// Lets GoogleTest print a Read in failure messages. A character outside ASCII becomes a question
// mark, so "Fréquence" prints as "Fr?quence".
std::ostream& operator<<(std::ostream& out, const Read& read)
{
    const auto narrow = [](const std::wstring& text) {
        std::string ascii;
        for (wchar_t c : text)
            ascii += c < 128 ? static_cast<char>(c) : '?';
        return ascii;
    };
    return out << '"' << narrow(read.name) << "\" = \"" << narrow(read.value) << "\" (\""
               << narrow(read.description) << "\")" << (read.hidden ? " (hidden)" : "");
}

// Takes ownership of the BSTR: copies it, then frees it. Null gives an empty string, which matters
// because a getter may succeed with S_FALSE and no text. SysFreeString accepts null.
std::wstring Taken(BSTR text)
{
    std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

// The VARIANT chooses what is asked about: CHILDID_SELF means the object itself, another number
// one of its simple elements.
Read ReadObject(IAccessible* object, VARIANT child)
{
    Read read;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(child, &text)))
        read.name = Taken(text);
    // Taken has freed the previous string. Resetting the pointer keeps a getter that succeeds
    // without writing to it from leading to a second free.
    text = nullptr;
    if (SUCCEEDED(object->get_accValue(child, &text)))
        read.value = Taken(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(child, &text)))
        read.description = Taken(text);
    VARIANT state;
    VariantInit(&state);
    // The state may also come back as a string, so the bit test is made only on an integer.
    if (SUCCEEDED(object->get_accState(child, &state)) && state.vt == VT_I4)
        read.hidden = (state.lVal & STATE_SYSTEM_INVISIBLE) != 0;
    return read;
}

// Every child of the window's client area, in the order the accessibility
// layer gives them: a child window read through its own client object.
std::vector<Read> Walk(HWND form)
{
    std::vector<Read> found;
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(form, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                          reinterpret_cast<void**>(&client))))
        return found;
    long count = 0;
    client->get_accChildCount(&count);
    // The vector zeroes its elements, which makes each one an empty VARIANT before the call fills
    // it.
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long obtained = 0;
    if (count > 0 && SUCCEEDED(AccessibleChildren(client, 0, count, children.data(), &obtained))) {
        // Fewer children may be obtained than were counted, so the loop stops at the number
        // actually written.
        for (long i = 0; i < obtained; ++i) {
            VARIANT& child = children[static_cast<std::size_t>(i)];
            // A child with an object of its own comes as an IDispatch. It is used only to find the
            // window handle, through which the window's client object is then requested; a child
            // that yields no handle is left out.
            if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
                IAccessible* window = nullptr;
                HWND handle = nullptr;
                if (SUCCEEDED(child.pdispVal->QueryInterface(kIAccessible, reinterpret_cast<void**>(&window)))) {
                    WindowFromAccessibleObject(window, &handle);
                    window->Release();
                }
                IAccessible* own = nullptr;
                if (handle != nullptr
                    && SUCCEEDED(AccessibleObjectFromWindow(handle, static_cast<DWORD>(OBJID_CLIENT), kIAccessible,
                                                            reinterpret_cast<void**>(&own)))) {
                    VARIANT self;
                    self.vt = VT_I4;
                    self.lVal = CHILDID_SELF;
                    found.push_back(ReadObject(own, self));
                    own->Release();
                }
            } else if (child.vt == VT_I4) {
                found.push_back(ReadObject(client, child));
            }
            // Releases the IDispatch that AccessibleChildren handed over, if this child held one.
            VariantClear(&child);
        }
    }
    client->Release();
    return found;
}

// Keeps the order and the duplicates, since the tests count how often a name occurs.
std::vector<std::wstring> ShownNames(const std::vector<Read>& walk)
{
    std::vector<std::wstring> names;
    for (const Read& read : walk)
        if (!read.hidden)
            names.push_back(read.name);
    return names;
}

bool Holds(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::ranges::find(names, name) != names.end();
}

// The program starts when m_razu is constructed, before SetUp, and is closed when the fixture is
// destroyed. GoogleTest builds a new fixture for each test, so no result carries over from one to
// the next.
class ScreenReaderTest : public testing::Test {
protected:
    static void SetUpTestSuite() { CoInitialize(nullptr); }
    static void TearDownTestSuite() { CoUninitialize(); }

    void SetUp() override { ASSERT_NE(m_razu.Form(), nullptr) << "razu.exe shows no window"; }

    // The click is sent, so the call waits for its handling. Text that opens a modal box would
    // hold it there until the box closed; the tests here pass only 7100 and 3600.
    void Calcul(const wchar_t* text)
    {
        HWND field = FindWindowExW(m_razu.Form(), nullptr, L"Edit", nullptr);
        HWND calcul = FindWindowExW(m_razu.Form(), nullptr, L"Button", L"Calcul");
        SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        SendMessageW(calcul, BM_CLICK, 0, 0);
        // Answered once the click has been handled.
        SendMessageW(m_razu.Form(), WM_NULL, 0, 0);
    }

    RunningRazu m_razu{g_program};
};

TEST_F(ScreenReaderTest, FindsTheFieldWithItsNameAndValueAndTheButtonsByWhatTheyDo)
{
    const std::vector<Read> walk = Walk(m_razu.Form());
    const auto field = std::ranges::find(walk, L"7100", &Read::value);
    // Must be an ASSERT, because the iterator is dereferenced next.
    ASSERT_NE(field, walk.end()) << "no object has the field's text as its value: "
                                 << testing::PrintToString(walk);
    EXPECT_EQ(field->name, L"Fr\u00e9quence en kilohertz");
    EXPECT_FALSE(field->hidden);
    // Each read out once; the buttons' captions are not their names.
    const struct {
        const wchar_t* name;
        long count;
    } expected[] = {
        {L"Fr\u00e9quence en kilohertz", 1},
        {L"Calcul des longueurs", 1},
        {L"Print : imprimer la fen\u00eatre", 1},
        {L"KHz", 1},
        {L"Calcul", 0},
        {L"Print", 0},
    };
    const std::vector<std::wstring> names = ShownNames(walk);
    for (const auto& [name, count] : expected)
        EXPECT_EQ(std::ranges::count(names, name), count)
            << testing::PrintToString(std::wstring(name)) << " in " << testing::PrintToString(walk);
}

TEST_F(ScreenReaderTest, DescribesEachResultByWhatItMeasures)
{
    Calcul(L"7100");
    const std::vector<std::wstring> results = Lengths("7100");
    const std::vector<Read> walk = Walk(m_razu.Form());
    std::vector<std::pair<std::wstring, std::wstring>> described;
    // Hidden objects are included here, so a description on anything beyond the five expected
    // objects fails the comparison.
    for (const Read& read : walk)
        if (!read.description.empty())
            described.emplace_back(read.name, read.description);
    // Sorting both lists makes the walk's order irrelevant. Pairs with equal names are ordered by
    // description: if the two halves have the same length, "droite" comes before "gauche" in both
    // lists.
    std::ranges::sort(described);
    std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {results[0], L"Longueur du fil inf\u00e9rieur"},
        {results[1], L"\u00c9cartement entre les deux fils"},
        {results[2], L"Longueur de la moiti\u00e9 gauche du fil sup\u00e9rieur"},
        {results[3], L"Longueur de la moiti\u00e9 droite du fil sup\u00e9rieur"},
        {L"KHz", L"Unit\u00e9 de la fr\u00e9quence"},
    };
    std::ranges::sort(expected);
    EXPECT_EQ(described, expected) << testing::PrintToString(walk);
}

TEST_F(ScreenReaderTest, ReadsTheResultsOfTheLastCalculOnly)
{
    const std::vector<std::wstring> before = ShownNames(Walk(m_razu.Form()));

    const std::vector<std::wstring> results7100 = Lengths("7100");
    const std::vector<std::wstring> results3600 = Lengths("3600");
    Calcul(L"7100");
    std::vector<std::wstring> names = ShownNames(Walk(m_razu.Form()));
    for (const std::wstring& result : results7100)
        EXPECT_TRUE(Holds(names, result)) << "7100: no " << testing::PrintToString(result);
    // The two halves are equal at this frequency, so one text must occur twice; merely finding it
    // would not show that both labels are set.
    EXPECT_EQ(std::ranges::count(names, results7100[2]), 2) << "both halves of the upper wire";
    EXPECT_TRUE(Holds(names, L"KHz"));
    EXPECT_EQ(names.size(), before.size()) << "the results are the labels there from the start";

    Calcul(L"3600");
    names = ShownNames(Walk(m_razu.Form()));
    for (const std::wstring& result : results3600)
        EXPECT_TRUE(Holds(names, result)) << "3600: no " << testing::PrintToString(result);
    // This works only while the two rows have no length in common, as a shared one would rightly
    // still be shown.
    for (const std::wstring& old : results7100)
        EXPECT_FALSE(Holds(names, old)) << "3600: still " << testing::PrintToString(old);
    // The walk is kept in a variable because field points into it.
    const std::vector<Read> walk = Walk(m_razu.Form());
    const auto field = std::ranges::find(walk, L"3600", &Read::value);
    ASSERT_NE(field, walk.end()) << "the field's new value";
    EXPECT_EQ(field->name, L"Fr\u00e9quence en kilohertz");
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fputs("usage: screen_reader_tests RAZU_EXE\n", stderr);
        return 2;
    }
    // Must come before RUN_ALL_TESTS, as each fixture starts the program from this path.
    g_program = argv[1];
    return RUN_ALL_TESTS();
}
