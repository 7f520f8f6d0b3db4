# SPDX-License-Identifier: MIT
# The manual's programs: every per-routine example (catalogue/examples/<family>/)
# and every program of the guide (docs/guide/) is built and run with gfortran
# and with each Flang release, and must print its "! Output:" block.  One test
# per folder and compiler, so that CTest runs them side by side.  A cross
# build leaves them to the native one: they are built by this machine's
# compilers against the build tree, whose libraries are the target's.
if(CMAKE_CROSSCOMPILING)
  return()
endif()
file(GLOB _kv_example_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/catalogue/examples/*)
set(_kv_manual_dirs "")
foreach(dir ${_kv_example_dirs})
  if(IS_DIRECTORY ${dir})
    list(APPEND _kv_manual_dirs ${dir})
  endif()
endforeach()
list(APPEND _kv_manual_dirs ${PROJECT_SOURCE_DIR}/docs/guide)
set(_kv_run_examples ${CMAKE_CURRENT_SOURCE_DIR}/manual/run_examples.py)

# gfortran: the build tree's modules and libraries.
set(_kv_gf_flags "-I${KAVMOR_GEN}/modules -Wall ${KAVMOR_WERROR_FLAG} $<TARGET_FILE:kavmor_modules> "
                 "$<TARGET_FILE:kavmor> "
                 "$<TARGET_FILE:kavmor_rt> -Wl,-rpath,$<TARGET_FILE_DIR:kavmor>")
if(NOT KAVMOR_SANITIZE)
  # A linker warning fails the example: an internal procedure passed as a
  # handler, for one, needs an executable stack.
  list(APPEND _kv_gf_flags " -Wl,--fatal-warnings")
else()
  string(REPLACE ";" " " _kv_san "${KAVMOR_SAN_FLAGS}")
  list(APPEND _kv_gf_flags " ${_kv_san} $<JOIN:$<TARGET_OBJECTS:kavmor_sanitizer_options>, >")
endif()
string(CONCAT _kv_gf_flags ${_kv_gf_flags})
# One test of the programs of dir with the compiler and flags given; the
# guide's programs name no routine on their first line.
function(kavmor_manual_test name dir)
  set(guide "")
  if(dir MATCHES "/guide$")
    set(guide --guide)
  endif()
  add_test(NAME ${name} COMMAND Python3::Interpreter ${_kv_run_examples} ${ARGN} ${guide} ${dir})
endfunction()
foreach(dir ${_kv_manual_dirs})
  get_filename_component(what ${dir} NAME)
  kavmor_manual_test(manual.gfortran.${what} ${dir} --fc ${CMAKE_Fortran_COMPILER}
                     --flags "${_kv_gf_flags}")
endforeach()

# Flang: an installed tree, as a user's build sees it through pkg-config,
# with each Flang release whose modules the build makes (kavmor-flang-NN for
# each of KAVMOR_FLANG_RELEASES where the build has several, else the one
# release of kavmor-flang).
set(_kv_prefix ${CMAKE_CURRENT_BINARY_DIR}/manual-prefix)
add_test(NAME manual.install
         COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
                 ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${_kv_prefix})
set_tests_properties(manual.install PROPERTIES FIXTURES_SETUP kavmor_manual_prefix)
set(_kv_manual_flangs "")
if(KAVMOR_FLANG AND KAVMOR_FLANG_RELEASES)
  foreach(rel ${KAVMOR_FLANG_RELEASES})
    list(APPEND _kv_manual_flangs "${rel}|${_kv_flang_compiler_${rel}}|kavmor-flang-${rel}")
  endforeach()
elseif(KAVMOR_FLANG)
  list(APPEND _kv_manual_flangs "${KAVMOR_FLANG_MAJOR}|${KAVMOR_FLANG_COMPILER}|kavmor-flang")
endif()
foreach(flang ${_kv_manual_flangs})
  string(REPLACE "|" ";" flang "${flang}")
  list(GET flang 0 rel)
  list(GET flang 1 fc)
  list(GET flang 2 pc)
  foreach(dir ${_kv_manual_dirs})
    get_filename_component(what ${dir} NAME)
    kavmor_manual_test(manual.flang-${rel}.${what} ${dir} --fc ${fc} --pkg-config ${_kv_prefix} ${pc})
    set_tests_properties(manual.flang-${rel}.${what} PROPERTIES FIXTURES_REQUIRED kavmor_manual_prefix)
  endforeach()
endforeach()

# An editor's language server shows a routine's doc comment from the
# installed interface module sources.
find_program(KAVMOR_FORTLS fortls)
if(KAVMOR_FORTLS)
  add_test(NAME manual.fortls_hover
           COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/manual/fortls_hover.py ${_kv_prefix}
                   ${KAVMOR_FORTLS})
  set_tests_properties(manual.fortls_hover PROPERTIES FIXTURES_REQUIRED kavmor_manual_prefix)
endif()

# The machinery itself: the example format, the output check, the guide's
# quotations and the generator's SEE ALSO, appendix and pictures.
add_test(NAME manual.machinery
         COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/manual/manual_test.py
                 ${CMAKE_Fortran_COMPILER})
