// What a dialog's DoDataExchange receives: the direction of the exchange.
#ifndef CLASSLIB_DATA_EXCHANGE_H
#define CLASSLIB_DATA_EXCHANGE_H

#include <windows.h>

class CWnd;

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: the other way
    CWnd* m_pDlgWnd;
};

#endif
