// The root of every class that owns a message map.
#ifndef CLASSLIB_CMD_TARGET_H
#define CLASSLIB_CMD_TARGET_H

#include "classlib/message_map.h"

class CCmdTarget
{
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Runs the handler of the command (WM_COMMAND with this identifier and
    // notification code) from this object's map; FALSE if there is none.
    virtual BOOL OnCmdMsg(UINT id, UINT code);

    virtual const ::classlib::MessageMap* GetMessageMap() const;

protected:
    static const ::classlib::MessageMap* GetThisMessageMap();
};

#endif
