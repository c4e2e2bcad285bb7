// Command identifiers and help contexts that the library itself knows.
#ifndef CLASSLIB_COMMAND_IDS_H
#define CLASSLIB_COMMAND_IDS_H

// The Help command (F1). The application's map routes it to CWinApp::OnHelp.
#define ID_HELP 0xE146

// Help context of a dialog: this base plus the dialog's template identifier.
#define HID_BASE_RESOURCE 0x00020000UL

#endif
