# SPDX-License-Identifier: MIT
set(KAVMOR_FORTRAN_ARGS "first" "  padded arg" "a-rather-long-argument")
