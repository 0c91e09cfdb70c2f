#include "app/sprite_catalogue.h"
