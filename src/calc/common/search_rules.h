#pragma once
// The shared numeric rules, under the name older code includes.
#include "calc/common/numeric_rules.h"
