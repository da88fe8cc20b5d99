#pragma once
// The library's face: the global functions and constants by name (builtins.h) and the objects
// the language provides, Scripting.Dictionary (dictionary.h) and RegExp (regexp.h).

#include "builtins.h"
#include "dictionary.h"
#include "regexp.h"
