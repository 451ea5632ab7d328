#pragma once
// Panels whose controls are built when first needed, so that start-up pays only for what is on
// show. A deferred panel has its handle, window, title and colour at once; its controls are built
// by the first call that reaches one of them, by its first showing (as a window or as the active
// tab sheet) or by a picture of it.

// Called right after a deferred panel's controls are built, for the program to bring them into the
// state its other panels are in.
using PanelBuiltPtr = void (*)(int panel);

// As LoadPanel, with the controls deferred; `built` may be null.
int LoadPanelDeferred(int parent, const char* file, int resourceId, PanelBuiltPtr built);
// 1 when the panel's controls are built (always for LoadPanel's panels), 0 while a deferred panel's
// wait, or a negative status for a handle that is no panel.
int PanelControlsBuilt(int panel);
