// A small ANSI string that owns its characters.
#ifndef CLASSLIB_CSTRING_H
#define CLASSLIB_CSTRING_H

#include <stdio.h>

// Allocation failures leave the string empty; nothing here throws.
class CString
{
public:
    CString();
    CString(const char* text);
    CString(const CString& other);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(const char* text);
    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);

    // printf-style formatting into a buffer of exactly the needed size.
    // The arguments may point into this string.
    void Format(const char* format, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3)));

    int GetLength() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    operator const char*() const;

private:
    // Replaces the contents with the concatenation of a and b.
    void Assign(const char* a, int lengthA, const char* b, int lengthB);

    char* m_data;
    int m_length;
};

#endif
