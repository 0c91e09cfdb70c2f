#include "play/items.h"

void update_items() {}
