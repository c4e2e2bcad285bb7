/*
 * Looks up a handler by walking from the given map through its base maps and scanning each table
 * up to its end marker; the first exact match wins.
 */
#include "classlib/message_map.h"

namespace classlib
{

const MessageMapEntry* FindMessageMapEntry(const MessageMap* map, UINT message, UINT code, UINT id)
{
    for (; map; map = map->baseMap ? map->baseMap() : nullptr)
    {
        for (const MessageMapEntry* entry = map->entries; entry->signature != SigEnd; ++entry)
        {
            if (entry->message == message && entry->code == code && entry->id == id)
                return entry;
        }
    }
    return nullptr;
}

} // namespace classlib
