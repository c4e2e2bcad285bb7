// What the installer's start-up normally provides: the text object and an
// application object for the class library.
#include "classlib/classlib.h"
#include "language_texts.h"

CLanguageSpecificText g_languageSpecificText;

namespace
{
class CTestApp : public CWinApp
{
};

CTestApp g_testApp;
}
