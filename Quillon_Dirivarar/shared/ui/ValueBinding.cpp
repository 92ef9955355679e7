#include "shared/ui/ValueBinding.h"
