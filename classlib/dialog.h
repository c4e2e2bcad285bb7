// A modal dialog from a DIALOGEX template among the module's resources.
#ifndef CLASSLIB_DIALOG_H
#define CLASSLIB_DIALOG_H

#include <windows.h>

#include "classlib/data_exchange.h"
#include "classlib/wnd.h"

class CDialog : public CWnd
{
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    virtual ~CDialog();

    // Creates the dialog, centres it unless it places itself, runs it until
    // EndDialog and destroys its window. Returns what EndDialog was given,
    // -1 if the dialog cannot be created.
    virtual INT_PTR DoModal();

    // Ends the modal loop of DoModal with this result.
    void EndDialog(int result);

    // Runs DoDataExchange: TRUE from the controls, FALSE to them.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    virtual BOOL OnInitDialog();

    virtual BOOL PreTranslateMessage(MSG* msg) override;
    // The dialog's own map first; a command it does not handle goes on to
    // the application object.
    virtual BOOL OnCmdMsg(UINT id, UINT code) override;
    virtual DWORD GetHelpContext() const override;

    UINT GetTemplateId() const { return m_templateId; }

protected:
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL HandleInitDialog();
    void RunModalLoop();
    bool IsKeyInMultiLineEdit(const MSG* msg) const;
    void SendButtonCommand(int id);

    UINT m_templateId;
    CWnd* m_parent;
    bool m_modalRunning;
    int m_modalResult;

    DECLARE_MESSAGE_MAP()
};

#endif
