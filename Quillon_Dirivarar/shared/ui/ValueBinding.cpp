#include "ValueBinding.h"
