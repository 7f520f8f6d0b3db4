# SPDX-License-Identifier: MIT
# The fixed instants are checked in UTC.
set(KAVMOR_FORTRAN_PROPERTIES ENVIRONMENT "TZ=UTC")
