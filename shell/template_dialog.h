#pragma once
// The template dialog: a test-point template chosen, its nominals typed, the class and the
// calibrator chosen, and the sequence it gives saved where the operator says (templates/).
#include <string>

// Loaded in the present language with the templates beside the program, the nominals of a 230 V,
// 50 Hz system and the connected model; not shown (pictures and tests). -1 when it cannot load.
int LoadTemplatePanel();

// Asks modally. 1 with *path when a sequence was saved there; 0 when the operator cancelled. A
// nominal that is no number, a template that cannot be used or a file that cannot be written gets a
// message and the dialog stays open with what was typed.
int NewSequenceFromTemplate(std::string* path);
