// A dialog for the tests: records what reaches its handlers. When its modal
// loop takes its first message (ID_TEST_PROBE, posted by OnInitDialog), it
// runs the test's script. A timer ends it if a test leaves it open.
#ifndef CLASSLIB_TEST_DIALOG_H
#define CLASSLIB_TEST_DIALOG_H

#include <functional>
#include <vector>

#include "classlib/classlib.h"
#include "test_resource_ids.h"

class CTestDialog : public CDialog
{
public:
    // What DoModal returns when the safety timer had to end the dialog.
    static const int kTimedOut = -77;

    explicit CTestDialog(UINT templateId = IDD_TEST_DIALOG);

    std::function<void(CTestDialog&)> script;

    std::vector<BOOL> exchanges;       // m_bSaveAndValidate of each DoDataExchange
    std::vector<UINT> clicks;          // clicked buttons that do not end the dialog
    int shadowedCommands = 0;
    int paints = 0;
    UINT doubleClickFlags = 0;
    CPoint doubleClickPoint;
    HCURSOR dragIcon = nullptr;

    // Gives the control the focus the way the dialog manager does.
    void FocusControl(int id);
    HWND Control(int id) const { return ::GetDlgItem(m_hWnd, id); }

protected:
    virtual BOOL OnInitDialog() override;
    virtual void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnProbe();
    afx_msg void OnButtonA();
    afx_msg void OnButtonB();
    afx_msg void OnShadowed();
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnMButtonDblClk(UINT flags, CPoint point);

private:
    static void CALLBACK OnSafetyTimer(HWND hWnd, UINT, UINT_PTR, DWORD);

    DECLARE_MESSAGE_MAP()
};

#endif
