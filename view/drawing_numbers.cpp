// The numbers behind the drawings (drawing_numbers.h); empty until the drawings' own work lands.
#include "view/drawing_numbers.h"
