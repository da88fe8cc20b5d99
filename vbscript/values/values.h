#pragma once
// The values' face, what the folders above use: the Variant (value.h), conversions with the
// language's rules (convert.h), the operators (operators.h) and their inline numeric cases
// (fast_numeric.h), errors (errors.h), the locale SetLocale chose (script_locale.h) and the
// shared one-character strings (one_char.h).

#include "convert.h"
#include "errors.h"
#include "fast_numeric.h"
#include "one_char.h"
#include "operators.h"
#include "script_locale.h"
#include "value.h"
