// SPDX-License-Identifier: MIT
// Fortran ABI types, the export macro and the library's public prototypes.
#pragma once

#include "kavmor.h"

// Marks a definition as part of the library's interface; everything else
// stays hidden (the build uses -fvisibility=hidden).
#define KAVMOR_EXPORT extern "C" __attribute__((visibility("default")))

// Marks the definition of an exported data object.  The object's
// declaration in kavmor.h gives it C linkage.
#define KAVMOR_EXPORT_DATA __attribute__((visibility("default")))

// For internal functions that other families call instead of the exported
// name, so a user program defining the same external name is never pulled in.
#define KAVMOR_HIDDEN __attribute__((visibility("hidden")))
