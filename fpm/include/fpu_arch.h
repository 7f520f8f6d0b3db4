// SPDX-License-Identifier: MIT
// The floating-point layer of the processor fpm builds for: CMake puts the
// folder runtime/arch/<processor>/ on the include path; an fpm build has one
// include path for every processor, so this picks the header by the
// compiler's own processor macros.
#pragma once
#if defined(__x86_64__)
#include "../../runtime/arch/x86_64/fpu_arch.h"
#elif defined(__aarch64__)
#include "../../runtime/arch/aarch64/fpu_arch.h"
#else
#error "kavmor has a floating-point layer for x86-64 and aarch64 only"
#endif
