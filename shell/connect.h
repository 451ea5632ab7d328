#pragma once
// The connect dialog behind the main panel's Connect button: interface, address or port and baud
// rate, and how program and instrument are brought into agreement. The choices go into the
// configuration before every attempt, so a failed one keeps them. While connected the button
// disconnects at once.

extern int interfaceHandle;  // the connect dialog's panel while it is open, else -1

int OpenCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// The connect dialog loaded with the stored choices in the current language, not yet on show;
// negative when it cannot be loaded.
int LoadInterfacePanel();

// The picture file of a synchronisation mode, "" for a mode that has none.
const char* SyncImageFile(int mode);

// The connection as the main panel shows it: the lamp beside the button in `lampState` (a lamp
// state of view/lamp.h) and the button's label, Connect or Disconnect, from `online`. The
// instrument layer calls it on every connection, disconnection and lost line.
void ShowConnection(int lampState);
