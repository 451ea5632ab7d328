#pragma once
// The connect dialog behind the main panel's Connect button. Does nothing until its own work lands.

int OpenCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
