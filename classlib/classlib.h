// The class library on which the application is built: an application
// object, windows and modal dialogs with message maps, a string, device
// contexts and geometry, over the Win32 API.
#ifndef CLASSLIB_CLASSLIB_H
#define CLASSLIB_CLASSLIB_H

#include <windows.h>

#include "classlib/cmd_target.h"
#include "classlib/command_ids.h"
#include "classlib/cstring.h"
#include "classlib/data_exchange.h"
#include "classlib/dc.h"
#include "classlib/dialog.h"
#include "classlib/geometry.h"
#include "classlib/message_map.h"
#include "classlib/winapp.h"
#include "classlib/wnd.h"

#endif
