#include "play/demo.h"

void opening_demo() {}
