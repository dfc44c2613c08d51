#include "BrAgentDesc.h"
