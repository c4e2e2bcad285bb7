/*
 * Implements the owning string on one malloc'd, NUL-terminated buffer that is null while the
 * string is empty, and the cast operator then yields a shared empty literal. Every change builds a
 * fresh buffer in Assign or Format and only afterwards frees the old one, so sources that point
 * into the string itself stay readable. An allocation failure leaves the string empty with length
 * 0.
 */
#include "classlib/cstring.h"

#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

namespace
{
const char kEmpty[] = "";

int LengthOf(const char* text)
{
    // A null pointer counts as the empty string.
    return text ? static_cast<int>(strlen(text)) : 0;
}
}

CString::CString() : m_data(nullptr), m_length(0)
{
}

CString::CString(const char* text) : m_data(nullptr), m_length(0)
{
    Assign(text, LengthOf(text), nullptr, 0);
}

CString::CString(const CString& other) : m_data(nullptr), m_length(0)
{
    Assign(other.m_data, other.m_length, nullptr, 0);
}

CString::~CString()
{
    free(m_data);
}

CString& CString::operator=(const CString& other)
{
    if (this != &other)
        Assign(other.m_data, other.m_length, nullptr, 0);
    return *this;
}

CString& CString::operator=(const char* text)
{
    Assign(text, LengthOf(text), nullptr, 0);
    return *this;
}

CString& CString::operator+=(const CString& other)
{
    // Appending a string to itself works: s += s with length 3 builds a 6-character buffer from
    // the old one before that buffer is freed.
    Assign(m_data, m_length, other.m_data, other.m_length);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    Assign(m_data, m_length, text, LengthOf(text));
    return *this;
}

CString::operator const char*() const
{
    return m_data ? m_data : kEmpty;
}

void CString::Assign(const char* a, int lengthA, const char* b, int lengthB)
{
    // The sources may lie in the old buffer: build the new one first.
    char* data = nullptr;
    int length = lengthA + lengthB;
    if (length > 0)
    {
        data = static_cast<char*>(malloc(static_cast<size_t>(length) + 1));
        if (data)
        {
            if (lengthA > 0)
                memcpy(data, a, static_cast<size_t>(lengthA));
            if (lengthB > 0)
                memcpy(data + lengthA, b, static_cast<size_t>(lengthB));
            data[length] = '\0';
        }
    }
    free(m_data);
    m_data = data;
    // The length is reset to 0 when the allocation fails, so it always matches the buffer.
    m_length = data ? length : 0;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list sizing;
    va_copy(sizing, args);
    // The first pass, with no buffer, only measures; the second prints into exactly length + 1
    // bytes, and a result of a different length is discarded.
    int length = vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);

    char* data = nullptr;
    // A length of 0 or a negative result from vsnprintf leaves the string empty.
    if (length > 0)
    {
        data = static_cast<char*>(malloc(static_cast<size_t>(length) + 1));
        if (data && vsnprintf(data, static_cast<size_t>(length) + 1, format, args) != length)
        {
            free(data);
            data = nullptr;
        }
    }
    va_end(args);

    free(m_data);
    m_data = data;
    m_length = data ? length : 0;
}
