#include "view/panels.h"

#include "map/map_ids.h"

int mainHandle = -1;
int editrampHandle = -1, editinterHandle = -1, editmodHandle = -1, editharmHandle = -1, editflickHandle = -1;
int powerdcHandle = -1, poweracHandle = -1, harmonicHandle = -1, interHandle = -1, dipHandle = -1,
    flickHandle = -1;
int tabCtrl = -1;
int backColor = 0, outputColor = 0, buttonBackColor = 0, buttonForeColor = 0, graphColor = 0;

int SheetHandle(int tab) {
    const int sheets[MAP_TABS] = {powerdcHandle, poweracHandle, harmonicHandle,
                                  interHandle,   dipHandle,     flickHandle};
    return MapIsTab(tab) ? sheets[tab] : -1;
}

int GetTab(int panel) {
    if (panel < 0) return -1;
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        if (SheetHandle(tab) == panel) return tab;
    }
    return -1;
}
