// Resources of the library's tests.
#ifndef CLASSLIB_TEST_RESOURCE_IDS_H
#define CLASSLIB_TEST_RESOURCE_IDS_H

#define IDD_TEST_DIALOG         200
// No template with this id exists among the test resources, so DoModal on it returns -1.
#define IDD_MISSING_DIALOG      299
#define IDI_TEST_ICON           210

#define IDC_TEST_BUTTON_A       300
#define IDC_TEST_EDIT           301
#define IDC_TEST_RADIO_1        302
#define IDC_TEST_RADIO_2        303
#define IDC_TEST_BUTTON_B       304
#define IDC_TEST_LABEL          305

// Commands of the tests' own.
#define ID_TEST_PROBE           40001
// Mapped by both the dialog and the application, so the tests can check that the dialog's entry
// wins.
#define ID_TEST_SHADOWED        40002
#define ID_TEST_APP_ONLY        40003

#endif
