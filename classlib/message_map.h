// Message maps: static tables that bind window messages and commands to
// member functions. Each class's table names its base class's table, and a
// lookup walks from the most derived table to the root.
//
//   class CMyDlg : public CDialog { ... DECLARE_MESSAGE_MAP() };
//
//   BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//       ON_WM_PAINT()
//       ON_BN_CLICKED(IDC_GO, OnGo)
//   END_MESSAGE_MAP()
#ifndef CLASSLIB_MESSAGE_MAP_H
#define CLASSLIB_MESSAGE_MAP_H

#include <windows.h>

#include "classlib/geometry.h"

// Marks message handlers in class declarations; it has no effect.
#define afx_msg

class CCmdTarget;

namespace classlib
{

// How a handler is called and what its result means.
enum Signature : UINT
{
    SigEnd = 0,       // end of a table
    SigVoid,          // void ()                 result 0
    SigCursor,        // HCURSOR ()              result the cursor
    SigFlagsPoint,    // void (UINT, CPoint)     wParam, lParam as signed x, y
    SigHelpInfo       // BOOL (HELPINFO*)        result the BOOL
};

typedef void (CCmdTarget::*VoidHandler)();
typedef HCURSOR (CCmdTarget::*CursorHandler)();
typedef void (CCmdTarget::*FlagsPointHandler)(UINT, CPoint);
typedef BOOL (CCmdTarget::*HelpInfoHandler)(HELPINFO*);

// One row of a table. The constructor that matches the handler's type
// records its signature, so no handler is ever called through a wrong type.
struct MessageMapEntry
{
    UINT message;    // WM_xxx
    UINT code;       // WM_COMMAND: the notification code; otherwise 0
    UINT id;         // WM_COMMAND: the command or control identifier; otherwise 0
    UINT signature;  // a Signature: which member of the union holds the handler
    union
    {
        VoidHandler onVoid;
        CursorHandler onCursor;
        FlagsPointHandler onFlagsPoint;
        HelpInfoHandler onHelpInfo;
    };

    constexpr MessageMapEntry() : message(0), code(0), id(0), signature(SigEnd), onVoid(nullptr) {}
    constexpr MessageMapEntry(UINT m, UINT c, UINT i, VoidHandler h)
        : message(m), code(c), id(i), signature(SigVoid), onVoid(h) {}
    constexpr MessageMapEntry(UINT m, UINT c, UINT i, CursorHandler h)
        : message(m), code(c), id(i), signature(SigCursor), onCursor(h) {}
    constexpr MessageMapEntry(UINT m, UINT c, UINT i, FlagsPointHandler h)
        : message(m), code(c), id(i), signature(SigFlagsPoint), onFlagsPoint(h) {}
    constexpr MessageMapEntry(UINT m, UINT c, UINT i, HelpInfoHandler h)
        : message(m), code(c), id(i), signature(SigHelpInfo), onHelpInfo(h) {}
};

struct MessageMap
{
    const MessageMap* (*baseMap)();   // null for the root
    const MessageMapEntry* entries;   // ends with a SigEnd entry
};

// The first entry for (message, code, id) in the map or its bases; null if none.
const MessageMapEntry* FindMessageMapEntry(const MessageMap* map, UINT message, UINT code, UINT id);

} // namespace classlib

#define DECLARE_MESSAGE_MAP() \
public: \
    virtual const ::classlib::MessageMap* GetMessageMap() const override; \
protected: \
    static const ::classlib::MessageMap* GetThisMessageMap();

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const ::classlib::MessageMap* theClass::GetMessageMap() const \
    { \
        return GetThisMessageMap(); \
    } \
    const ::classlib::MessageMap* theClass::GetThisMessageMap() \
    { \
        using ThisClass [[maybe_unused]] = theClass; \
        using TheBaseClass = baseClass; \
        static const ::classlib::MessageMapEntry entries[] = {

#define END_MESSAGE_MAP() \
            ::classlib::MessageMapEntry() \
        }; \
        static const ::classlib::MessageMap map = { &TheBaseClass::GetThisMessageMap, entries }; \
        return &map; \
    }

// The handler as the table's type for its signature; the static_cast checks
// that it has that signature. fn may be qualified with a base class
// (CWinApp::OnHelp).
#define CLASSLIB_HANDLER(handlerType, fn) \
    static_cast< ::classlib::handlerType>(&ThisClass::fn)

#define ON_COMMAND(id, fn) \
    { WM_COMMAND, 0, static_cast<UINT>(id), CLASSLIB_HANDLER(VoidHandler, fn) },

#define ON_BN_CLICKED(id, fn) \
    { WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), CLASSLIB_HANDLER(VoidHandler, fn) },

#define ON_WM_PAINT() \
    { WM_PAINT, 0, 0, CLASSLIB_HANDLER(VoidHandler, OnPaint) },

#define ON_WM_QUERYDRAGICON() \
    { WM_QUERYDRAGICON, 0, 0, CLASSLIB_HANDLER(CursorHandler, OnQueryDragIcon) },

#define ON_WM_MBUTTONDBLCLK() \
    { WM_MBUTTONDBLCLK, 0, 0, CLASSLIB_HANDLER(FlagsPointHandler, OnMButtonDblClk) },

#define ON_WM_HELPINFO() \
    { WM_HELP, 0, 0, CLASSLIB_HANDLER(HelpInfoHandler, OnHelpInfo) },

#endif
