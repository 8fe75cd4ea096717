#include "support/TestWorld.h"
