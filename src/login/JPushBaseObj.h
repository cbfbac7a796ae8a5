// JPushBaseObj lives beside the interface it implements.
#pragma once

#include "login/IJpush.h"
