// Power and shield items released by destroyed set pieces.
#pragma once

void update_items();
