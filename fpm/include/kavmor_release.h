/* SPDX-License-Identifier: MIT
   The release of this tree, for builds that pass the library no definitions
   (fpm): CMake gives KAVMOR_VERSION_TEXT and KAVMOR_BUILD_DATE itself.
   Generated from cmake/kavmor_release.h.in: cmake --build build --target fpm-sources */
#define KAVMOR_VERSION_TEXT "5.0.0"
#define KAVMOR_BUILD_DATE __DATE__
