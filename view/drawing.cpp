#include "view/drawing.h"

// The drawings come with the tab sheets' own work; until then the graph and canvas stay empty.
void DrawVectors(int) {}
void DrawWaves(int) {}
