#pragma once
// The tab sheets as the operator sees them, rewritten from `device`.

// Rewrites the main panel's output lamp and the active tab sheet from `device` (every sheet when
// all is non-zero).
void MAP_Refresh(int all);
