#pragma once
// The language of the panels: asked at the first start, applied to every panel.

// 1 when a language is known (stored or just chosen), 0 when the operator chose to quit.
int SelectLanguage();
// Applies the current language to the main panel, the tab sheets and the editors.
void SetLanguage();
