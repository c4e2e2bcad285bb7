// The library's own messages (German, code page 1252).
#ifndef CLASSLIB_LIBRARY_TEXTS_H
#define CLASSLIB_LIBRARY_TEXTS_H

#define CLASSLIB_TEXT_HELP_FAILED "Die Hilfe konnte nicht aufgerufen werden."

#endif
