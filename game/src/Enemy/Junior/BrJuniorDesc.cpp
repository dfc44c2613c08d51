#include "BrJuniorDesc.h"
