// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "accessible_names.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

namespace razu {

namespace {

// Gives a control an accessible name and description of the program's own by subclassing its
// window. SetAccessibleTexts attaches a heap copy of the texts to the control, and Answer waits
// for WM_GETOBJECT. ObjectFor then wraps the system's standard object in a NamedObject, which
// replaces the two texts and forwards the other accessibility questions. Whenever a step fails,
// the message goes on to the default handling, so the control keeps the system's own answer. The
// texts live until WM_NCDESTROY.
constexpr UINT_PTR kSubclassId = 0x52415a55;

// Loaded at the first question from a screen reader: most sessions have
// none, and these modules would slow the window's first frame.
struct AccessibilityModules {
    // decltype takes only the function's type, so these members do not make the program import the
    // modules. Null means not found.
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;
    decltype(&::LresultFromObject) LresultFromObject = nullptr;
    decltype(&::SysAllocString) SysAllocString = nullptr;
};

// Leaves the function null when the module or the export is missing, provided the caller set it to
// null first. The module is not freed here, because the pointer found in it stays in use.
template <typename Function>
void Find(const wchar_t* module, const char* name, Function& function)
{
    HMODULE loaded = LoadLibraryW(module);
    if (loaded != nullptr)
        function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(loaded, name)));
}

// Asked on the window's thread, the one that answers the questions: the
// object is handed to the other process through COM, so that thread joins
// an apartment first.
const AccessibilityModules* Modules()
{
    // Runs once, at the first call, and the outcome is kept: after a failure later calls return
    // null without trying again.
    static const AccessibilityModules modules = [] {
        AccessibilityModules found;
        decltype(&::CoInitializeEx) initialize = nullptr;
        Find(L"ole32.dll", "CoInitializeEx", initialize);
        if (initialize == nullptr)
            return found;
        initialize(nullptr, COINIT_APARTMENTTHREADED);
        Find(L"oleacc.dll", "CreateStdAccessibleObject", found.CreateStdAccessibleObject);
        Find(L"oleacc.dll", "LresultFromObject", found.LresultFromObject);
        Find(L"oleaut32.dll", "SysAllocString", found.SysAllocString);
        return found;
    }();
    // All three functions or none: callers can use each pointer without a check of its own.
    if (modules.CreateStdAccessibleObject == nullptr || modules.LresultFromObject == nullptr
        || modules.SysAllocString == nullptr)
        return nullptr;
    return &modules;
}

// An empty text means that the system's own is kept for that one.
struct Texts {
    std::wstring name;
    std::wstring description;
};

// The type is checked first, since lVal is meaningful only for VT_I4. Other values name an element
// inside the control, which the standard object answers for.
bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's object for the control, with our name and description.
class NamedObject final : public IAccessible, public IOleWindow {
public:
    // Takes its own reference to the standard object, given back in the destructor, so the caller
    // still has to release the one it holds.
    NamedObject(IAccessible* standard, const Texts& texts, decltype(&::SysAllocString) allocate)
        : m_standard(standard), m_texts(texts), m_allocate(allocate)
    {
        m_standard->AddRef();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        // Both bases derive from IUnknown, so the cast must name one. COM tells objects apart by
        // their IUnknown pointer, which therefore has to come from the same base each time.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (iid == __uuidof(IOleWindow)) // how a client finds the object's window
            *object = static_cast<IOleWindow*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    // The count is a plain integer, so it relies on the calls arriving on one thread.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // Kept in a local because the member is gone after the delete.
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    // Late binding would reach the system's object and its own name: not
    // offered, as most such objects do not.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (count != nullptr)
            *count = 0;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // Only the control itself gets our name. With an empty name, or for a child element, the
    // standard object's answer goes out unchanged.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (IsSelf(child) && !m_texts.name.empty())
            return Give(m_texts.name, name);
        return m_standard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (IsSelf(child) && !m_texts.description.empty())
            return Give(m_texts.description, description);
        return m_standard->get_accDescription(child, description);
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return m_standard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return m_standard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return m_standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return m_standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return m_standard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return m_standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override { return m_standard->get_accFocus(focused); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override
    {
        return m_standard->get_accSelection(selected);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long how, VARIANT child) override { return m_standard->accSelect(how, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override
    {
        return m_standard->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return m_standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return m_standard->put_accValue(child, value);
    }

    // QueryInterface adds a reference to the standard object's window interface, so it is released
    // once the handle has been read.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        IOleWindow* standard = nullptr;
        if (FAILED(m_standard->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&standard))))
            return E_FAIL;
        const HRESULT result = standard->GetWindow(window);
        standard->Release();
        return result;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

private:
    // Private, so that the object can end only through Release, never on the stack or by an
    // outside delete.
    ~NamedObject() { m_standard->Release(); }

    // Each call makes a new BSTR that the client owns and frees; handing out the stored text
    // itself would break that rule.
    HRESULT Give(const std::wstring& text, BSTR* out) const
    {
        if (out == nullptr)
            return E_POINTER;
        *out = m_allocate(text.c_str());
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at 1 for the creator, ObjectFor, which drops it once the object has been handed over.
    ULONG m_references = 1;
    IAccessible* m_standard;
    // A copy: a screen reader may hold the object after the window is gone.
    Texts m_texts;
    decltype(&::SysAllocString) m_allocate;
};

// Returns 0 when there is no object of ours to give, which Answer takes as the sign to use the
// default handling.
LRESULT ObjectFor(HWND control, const Texts& texts, WPARAM flags)
{
    const AccessibilityModules* modules = Modules();
    if (modules == nullptr)
        return 0;
    IAccessible* standard = nullptr;
    if (FAILED(modules->CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                  reinterpret_cast<void**>(&standard))))
        return 0;
    auto* named = new NamedObject(standard, texts, modules->SysAllocString);
    // The standard object had one reference from its creation and a second from NamedObject; this
    // drops the first, so the wrapper alone keeps it alive.
    standard->Release();
    const LRESULT answer = modules->LresultFromObject(__uuidof(IAccessible), flags, static_cast<IAccessible*>(named));
    // On success the system holds its own reference and the object lives on for the client; on
    // failure this was the last one and the object is deleted here.
    named->Release();
    // A failure is a negative error code: the system's own object then.
    return answer > 0 ? answer : 0;
}

LRESULT CALLBACK Answer(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    auto* texts = reinterpret_cast<Texts*>(data);
    switch (message) {
    case WM_GETOBJECT:
        // The object's identifier is a DWORD in a wider parameter.
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
            if (const LRESULT answer = ObjectFor(control, *texts, wParam); answer != 0)
                return answer;
        // Requests for other object identifiers, and those ObjectFor could not answer, go on to
        // DefSubclassProc below.
        break;
    case WM_NCDESTROY:
        // The last message a window gets. The subclass goes first, so that Answer cannot be called
        // again with the deleted texts; the message itself still reaches the default handling.
        RemoveWindowSubclass(control, Answer, kSubclassId);
        delete texts;
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

// To be called on the thread that owns the control, as SetWindowSubclass does not work across
// threads. On success the copy of the texts belongs to the subclass, which deletes it when the
// window is destroyed.
void SetAccessibleTexts(HWND control, const std::wstring& name, const std::wstring& description)
{
    auto* texts = new Texts{name, description};
    if (!SetWindowSubclass(control, Answer, kSubclassId, reinterpret_cast<DWORD_PTR>(texts)))
        delete texts; // the system's own name and description then
}

} // namespace razu
