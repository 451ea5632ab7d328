// The editors' shared frame (frame.h); empty until the first editor's work lands.
#include "editors/frame.h"
