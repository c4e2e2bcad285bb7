/*
 * Dispatches WM_COMMAND through the map of the object's most derived class, reached through the
 * virtual GetMessageMap; the root's own map holds only the end marker.
 */
#include "classlib/cmd_target.h"

const ::classlib::MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const ::classlib::MessageMap* CCmdTarget::GetThisMessageMap()
{
    static const ::classlib::MessageMapEntry entries[] = {
        ::classlib::MessageMapEntry()
    };
    static const ::classlib::MessageMap map = { nullptr, entries };
    return &map;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code)
{
    const ::classlib::MessageMapEntry* entry =
        ::classlib::FindMessageMapEntry(GetMessageMap(), WM_COMMAND, code, id);
    // Only void handlers are called here, because entries with other signatures hold differently
    // typed handlers.
    if (!entry || entry->signature != ::classlib::SigVoid)
        return FALSE;
    (this->*entry->onVoid)();
    return TRUE;
}
