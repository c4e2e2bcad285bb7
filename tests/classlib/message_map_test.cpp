// Message maps without windows: lookup through the chain of maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/classlib.h"

namespace
{

// Records handler names in call order, so each case can check that exactly one handler ran. Entry
// 7 reuses OnTwo through ON_BN_CLICKED.
class CBaseTarget : public CCmdTarget
{
public:
    std::vector<std::string> calls;

    afx_msg void OnOne() { calls.push_back("base one"); }
    afx_msg void OnTwo() { calls.push_back("base two"); }
    // Virtual, so the base map's entry for 6 dispatches through the object and reaches
    // CDerivedTarget's override.
    afx_msg virtual void OnVirtual() { calls.push_back("base virtual"); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    ON_COMMAND(1, OnOne)
    ON_COMMAND(2, OnTwo)
    ON_COMMAND(6, OnVirtual)
    ON_BN_CLICKED(7, OnTwo)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget
{
public:
    afx_msg void OnTwoDerived() { calls.push_back("derived two"); }
    afx_msg void OnThree() { calls.push_back("derived three"); }
    virtual void OnVirtual() override { calls.push_back("derived virtual"); }

    DECLARE_MESSAGE_MAP()
};

// Searched before CBaseTarget's map, so this entry 2 shadows the base's. Entry 5 names a
// base-class member, which the derived class inherits.
BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_COMMAND(2, OnTwoDerived)
    ON_COMMAND(3, OnThree)
    ON_COMMAND(5, CBaseTarget::OnOne)
END_MESSAGE_MAP()

struct CommandCase
{
    UINT id;
    UINT code;
    const char* expectedCall;  // null: not handled
};

// Clears calls before each case, so a handler run by an earlier case cannot count. A handled
// command must record exactly the one expected call; an unhandled one must record none.
void ExpectCommands(CCmdTarget& target, std::vector<std::string>& calls, const std::vector<CommandCase>& cases)
{
    for (const CommandCase& c : cases)
    {
        SCOPED_TRACE("command " + std::to_string(c.id) + " code " + std::to_string(c.code));
        calls.clear();
        // Both the identifier and the notification code must match an entry. The same id with
        // EN_CHANGE finds nothing.
        BOOL handled = target.OnCmdMsg(c.id, c.code);
        if (c.expectedCall)
        {
            EXPECT_TRUE(handled);
            EXPECT_EQ(std::vector<std::string>{ c.expectedCall }, calls);
        }
        else
        {
            EXPECT_FALSE(handled);
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST(MessageMapTest, DerivedMapComesFirstAndChainsToItsBase)
{
    CDerivedTarget derived;
    ExpectCommands(derived, derived.calls,
                   {
                       { 1, 0, "base one" },          // only in the base map
                       { 2, 0, "derived two" },       // both maps: the derived entry wins
                       { 3, 0, "derived three" },
                       { 5, 0, "base one" },          // handler named with its base class
                       { 6, 0, "derived virtual" },   // a virtual handler calls the override
                       { 7, BN_CLICKED, "base two" },
                       { 4, 0, nullptr },             // in no map
                       { 1, EN_CHANGE, nullptr },     // same identifier, other notification
                   });
}

TEST(MessageMapTest, BaseMapDoesNotSeeDerivedEntries)
{
    CBaseTarget base;
    ExpectCommands(base, base.calls,
                   {
                       { 2, 0, "base two" },
                       { 3, 0, nullptr },
                       { 6, 0, "base virtual" },
                   });
}

TEST(MessageMapTest, LookupFindsWindowMessagesByMessageAlone)
{
    // A hand-built map with no base in its chain and a default-constructed entry as its
    // terminator. WM_PAINT is found by the message alone, while the WM_COMMAND entry matches only
    // with id 9.
    const ::classlib::MessageMapEntry entries[] = {
        { WM_PAINT, 0, 0, static_cast< ::classlib::VoidHandler>(nullptr) },
        { WM_COMMAND, 0, 9, static_cast< ::classlib::VoidHandler>(nullptr) },
        ::classlib::MessageMapEntry(),
    };
    const ::classlib::MessageMap map = { nullptr, entries };
    EXPECT_EQ(&entries[0], ::classlib::FindMessageMapEntry(&map, WM_PAINT, 0, 0));
    EXPECT_EQ(&entries[1], ::classlib::FindMessageMapEntry(&map, WM_COMMAND, 0, 9));
    // Same message, other id: no entry, so the lookup gives null rather than the id-9 entry.
    EXPECT_EQ(nullptr, ::classlib::FindMessageMapEntry(&map, WM_COMMAND, 0, 8));
    EXPECT_EQ(nullptr, ::classlib::FindMessageMapEntry(&map, WM_SIZE, 0, 0));
    // The end of the table is no entry for message 0.
    EXPECT_EQ(nullptr, ::classlib::FindMessageMapEntry(&map, 0, 0, 0));
}

} // namespace
