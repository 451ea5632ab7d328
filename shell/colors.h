#pragma once
// The channel colours on the tab sheets' channel frames and the editors' channel toggles. Paints
// nothing until its own work lands.

void SetColors();
