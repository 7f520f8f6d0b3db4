# SPDX-License-Identifier: MIT
# The LLVM Flang flavour.  The library's objects are the gfortran flavour's;
# they are linked a second time, to a layer whose unit and argument bridge
# works on Flang's own units and command line (runtime/flang/):
#   libkavmor_flang.so.5 + libkavmor_flang_rt.so.5 (file names of their own,
#   so that neither flavour can load the other's layer), and their static
#   archives libkavmor_flang.a + libkavmor_flang_rt.a,
#   the modules compiled by every Flang release at hand, installed side by
#   side in <libdir>/fortran/flang-<release>/ (a release reads only the
#   module files it wrote),
#   kavmor-flang-<release>.pc for each, kavmor-flang.pc for the newest,
#   and the targets kavmor::kavmor_flang(_rt).
# One library serves every release: Flang 19 to 22 share the I/O statement
# interface that the bridge is compiled against.  The Flang parts are
# compiled by custom commands: the project's Fortran compiler is gfortran.

# The release of a Flang compiler, or "" when it is none.
function(kavmor_flang_release compiler out)
  execute_process(COMMAND ${compiler} --version OUTPUT_VARIABLE text ERROR_QUIET RESULT_VARIABLE rc)
  if(rc EQUAL 0 AND text MATCHES "flang[^\n]* version ([0-9]+)\\.")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(KAVMOR_FLANG_COMPILERS "" CACHE STRING
    "LLVM Flang compilers to build the modules with, one folder per release (default: every flang-new-NN on PATH)")
set(_kv_flang_candidates ${KAVMOR_FLANG_COMPILERS})
if(NOT _kv_flang_candidates)
  string(REPLACE ":" ";" _kv_path "$ENV{PATH}")
  foreach(dir ${_kv_path})
    file(GLOB found "${dir}/flang-new-[0-9]*")
    list(APPEND _kv_flang_candidates ${found})
  endforeach()
  # A Flang installed without its release in the name.
  if(NOT _kv_flang_candidates)
    find_program(_kv_flang_plain NAMES flang-new flang NO_CACHE)
    if(_kv_flang_plain)
      list(APPEND _kv_flang_candidates ${_kv_flang_plain})
    endif()
  endif()
endif()
# The compiler of the layer: the oldest release unless one is named, so
# that the bridge asks only for run-time entry points every later release
# still has.
set(KAVMOR_FLANG_COMPILER "" CACHE FILEPATH "LLVM Flang compiler of the Flang flavour's layer (default: the oldest release)")
# One compiler per release, ordered by release; the layer's compiler wins
# its release.
set(KAVMOR_FLANG_RELEASES "")
foreach(compiler ${KAVMOR_FLANG_COMPILER} ${_kv_flang_candidates})
  if(NOT IS_ABSOLUTE "${compiler}")
    find_program(_kv_which NAMES ${compiler} NO_CACHE)
    set(compiler ${_kv_which})
    unset(_kv_which)
  endif()
  if(NOT compiler)
    continue()
  endif()
  kavmor_flang_release(${compiler} rel)
  if(rel STREQUAL "")
    if(KAVMOR_FLANG_COMPILERS)
      message(FATAL_ERROR "KAVMOR_FLANG_COMPILERS: ${compiler} is no LLVM Flang compiler")
    endif()
    continue()
  endif()
  if(NOT rel IN_LIST KAVMOR_FLANG_RELEASES)
    list(APPEND KAVMOR_FLANG_RELEASES ${rel})
    set(_kv_flang_compiler_${rel} ${compiler})
  endif()
endforeach()
list(SORT KAVMOR_FLANG_RELEASES COMPARE NATURAL)
if(NOT KAVMOR_FLANG_COMPILER AND KAVMOR_FLANG_RELEASES)
  list(GET KAVMOR_FLANG_RELEASES 0 _kv_oldest)
  set(KAVMOR_FLANG_COMPILER ${_kv_flang_compiler_${_kv_oldest}} CACHE FILEPATH
      "LLVM Flang compiler of the Flang flavour's layer (default: the oldest release)" FORCE)
endif()

set(_kv_flang_default OFF)
# A cross build leaves it out too: the Flang compilers found build for this machine.
if(KAVMOR_FLANG_RELEASES AND NOT KAVMOR_SANITIZE AND NOT CMAKE_CROSSCOMPILING)
  set(_kv_flang_default ON)
endif()
# The sanitizer build leaves the flavour out: Flang programs do not carry
# the sanitizer run-time that the instrumented objects need.
option(KAVMOR_FLANG "Build the LLVM Flang flavour" ${_kv_flang_default})
if(NOT KAVMOR_FLANG)
  return()
endif()
if(NOT KAVMOR_FLANG_RELEASES)
  message(FATAL_ERROR "KAVMOR_FLANG is ON but no LLVM Flang compiler (flang-new-NN) was found; "
                      "name them with -DKAVMOR_FLANG_COMPILERS=...")
endif()
kavmor_flang_release(${KAVMOR_FLANG_COMPILER} KAVMOR_FLANG_MAJOR)
list(GET KAVMOR_FLANG_RELEASES -1 KAVMOR_FLANG_NEWEST)
foreach(rel ${KAVMOR_FLANG_RELEASES})
  message(STATUS "Flang flavour: modules for release ${rel} (${_kv_flang_compiler_${rel}})")
endforeach()
message(STATUS "Flang flavour: layer compiled by ${KAVMOR_FLANG_COMPILER}")

set(KAVMOR_FLANG_FFLAGS -O2 -fPIC)
if(KAVMOR_WERROR)
  list(APPEND KAVMOR_FLANG_FFLAGS -Werror)
endif()

# ---- the layer: shared run-time objects + the Flang bridge
set(_kv_flang_build ${PROJECT_BINARY_DIR}/flang)
# The portable primitives (runtime/*.f90) first: the bridge uses their module.
file(GLOB _kv_flang_portable CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/runtime/*.f90)
file(GLOB _kv_flang_bridge CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/runtime/flang/*.f90)
set(_kv_flang_bridge_objects "")
foreach(src ${_kv_flang_portable} ${_kv_flang_bridge})
  get_filename_component(name ${src} NAME_WE)
  set(obj ${_kv_flang_build}/runtime/${name}.f90.o)
  set(after "")
  if(src IN_LIST _kv_flang_bridge)
    set(after ${_kv_flang_portable_objects})
  endif()
  add_custom_command(
    OUTPUT ${obj}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_kv_flang_build}/runtime
    COMMAND ${KAVMOR_FLANG_COMPILER} ${KAVMOR_FLANG_FFLAGS} -module-dir ${_kv_flang_build}/runtime
            -c ${src} -o ${obj}
    DEPENDS ${src} ${after}
    COMMENT "Compiling the Flang bridge ${name}.f90")
  list(APPEND _kv_flang_bridge_objects ${obj})
  if(src IN_LIST _kv_flang_portable)
    list(APPEND _kv_flang_portable_objects ${obj})
  endif()
endforeach()
# The modules' own procedures (the kinds older code declares, stated
# procedure forms), compiled by Flang into the static archive
# libkavmor_flang_modules.a that programs link before the library, as the
# gfortran ones are into libkavmor_modules.a.  One release compiles them:
# their symbols and calls are the same in every release.
set(_kv_flang_module_objects "")
foreach(module kavmor_port kavmor_posix)
  set(obj ${_kv_flang_build}/modules/${module}.f90.o)
  add_custom_command(
    OUTPUT ${obj}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_kv_flang_build}/modules
    COMMAND ${KAVMOR_FLANG_COMPILER} ${KAVMOR_FLANG_FFLAGS} -module-dir ${_kv_flang_build}/modules
            -c ${KAVMOR_GEN}/flang/fortran/${module}.f90 -o ${obj}
    DEPENDS ${KAVMOR_GEN}/flang/fortran/${module}.f90
    COMMENT "Compiling the procedures of the Flang module ${module}")
  list(APPEND _kv_flang_module_objects ${obj})
endforeach()
set(_kv_flang_modules_archive ${PROJECT_BINARY_DIR}/libkavmor_flang_modules.a)
add_custom_command(
  OUTPUT ${_kv_flang_modules_archive}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${_kv_flang_modules_archive}
  COMMAND ${CMAKE_AR} qc ${_kv_flang_modules_archive} ${_kv_flang_module_objects}
  COMMAND ${CMAKE_RANLIB} ${_kv_flang_modules_archive}
  DEPENDS ${_kv_flang_module_objects}
  COMMENT "Archiving the procedures of the Flang modules")
add_custom_target(kavmor_flang_modules_archive ALL DEPENDS ${_kv_flang_modules_archive})
install(FILES ${_kv_flang_modules_archive} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT flang-development)
file(GLOB _kv_flang_bridge_cxx CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/runtime/flang/*.cpp)
add_library(kavmor_flang_bridge_cxx OBJECT ${_kv_flang_bridge_cxx})
target_compile_options(kavmor_flang_bridge_cxx PRIVATE ${KAVMOR_CXX_FLAGS})
target_include_directories(kavmor_flang_bridge_cxx PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_library(kavmor_flang_rt SHARED $<TARGET_OBJECTS:kavmor_rt_objects>
            $<TARGET_OBJECTS:kavmor_flang_bridge_cxx> ${_kv_flang_bridge_objects})
# The bridge's calls into Flang's run-time stay undefined here: they bind to
# the run-time that Flang links into the program, whose units they serve.
# The version node makes a library linked to this layer refuse any other.
set_target_properties(kavmor_flang_rt PROPERTIES LINKER_LANGUAGE CXX
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  LINK_FLAGS "-Wl,--version-script=${PROJECT_SOURCE_DIR}/runtime/flang/layer.map"
  LINK_DEPENDS ${PROJECT_SOURCE_DIR}/runtime/flang/layer.map)

# ---- the library: the same objects, the second names of the catalogue
# Names that a Flang run-time defines as well (flang_runtime_names of the
# catalogue, where the library has a routine of that name): a program's
# plain-name calls of them are wrapped (ld --wrap) onto the library's
# __wrap_ names, since Flang's own object, once linked into the program for
# GETARG or SLEEP, would otherwise take them.  The list is read here, at
# configure time, for the package files.
file(READ ${KAVMOR_CATALOGUE} _kv_catalogue)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KAVMOR_CATALOGUE})
set(KAVMOR_FLANG_WRAPPED "")
string(JSON _kv_n ERROR_VARIABLE _kv_err LENGTH "${_kv_catalogue}" flang_runtime_names)
if(NOT _kv_err)
  math(EXPR _kv_last "${_kv_n} - 1")
  foreach(i RANGE ${_kv_last})
    string(JSON _kv_release MEMBER "${_kv_catalogue}" flang_runtime_names ${i})
    string(JSON _kv_names GET "${_kv_catalogue}" flang_runtime_names ${_kv_release})
    string(REGEX MATCHALL "\"[a-z0-9_]+\"" _kv_names "${_kv_names}")
    foreach(q ${_kv_names})
      string(FIND "${_kv_catalogue}" "\"symbol\": ${q}" at)
      string(REPLACE "\"" "" name ${q})
      if(at GREATER -1 AND NOT name IN_LIST KAVMOR_FLANG_WRAPPED)
        list(APPEND KAVMOR_FLANG_WRAPPED ${name})
      endif()
    endforeach()
  endforeach()
endif()
list(SORT KAVMOR_FLANG_WRAPPED)
unset(_kv_catalogue)
list(JOIN KAVMOR_FLANG_WRAPPED ",--wrap=" _kv_wrap)
set(KAVMOR_FLANG_WRAP_FLAGS "")
if(_kv_wrap)
  set(KAVMOR_FLANG_WRAP_FLAGS "-Wl,--wrap=${_kv_wrap}")
endif()

add_library(kavmor_flang SHARED $<TARGET_OBJECTS:kavmor_objects>)
add_dependencies(kavmor_flang kavmor_interface)
target_include_directories(kavmor_flang PUBLIC $<BUILD_INTERFACE:${KAVMOR_GEN}/include>
                                               $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_link_libraries(kavmor_flang PUBLIC kavmor_flang_rt PRIVATE m Threads::Threads ${CMAKE_DL_LIBS})
if(KAVMOR_FLANG_WRAPPED)
  # -Wl, spelled out: CMake knows no linker wrapper flag for LLVM Flang.
  target_link_options(kavmor_flang INTERFACE "${KAVMOR_FLANG_WRAP_FLAGS}")
endif()
set(_kv_aliases ${KAVMOR_GEN}/flang/exports/aliases.ld)
set_target_properties(kavmor_flang PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  LINK_DEPENDS ${_kv_aliases}
  LINK_FLAGS "-Wl,--no-undefined -Wl,-z,defs -Wl,-Bsymbolic-functions ${_kv_aliases}")
if(KAVMOR_RPATH)
  set_target_properties(kavmor_flang PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

# ---- static archives: in them the names of a Flang run-time are weak, so
# that Flang's object and the library's can both be in a static program;
# the program's calls reach the library by the second and __wrap_ names.
if(KAVMOR_STATIC)
  kavmor_static_archive(kavmor_flang libkavmor_flang.a kavmor_objects SCRIPT ${_kv_aliases}
                        WEAK ${KAVMOR_FLANG_WRAPPED} COMPONENT flang-development)
  add_dependencies(kavmor_flang_static kavmor_interface)
  kavmor_static_archive(kavmor_flang_rt libkavmor_flang_rt.a kavmor_rt_objects kavmor_flang_bridge_cxx
                        OBJECTS ${_kv_flang_bridge_objects} COMPONENT flang-development)
endif()

# ---- the modules, compiled by each release into a folder of its own
set(_kv_flang_sources ${KAVMOR_GEN}/flang/fortran/kavmor_port.f90 ${KAVMOR_GEN}/flang/fortran/kavmor_posix.f90)
set(KAVMOR_FLANG_MODULE_FOLDERS "")
foreach(rel ${KAVMOR_FLANG_RELEASES})
  set(dir ${KAVMOR_GEN}/flang/modules/flang-${rel})
  set(mods ${dir}/kavmor_port.mod ${dir}/kavmor_posix.mod)
  add_custom_command(
    OUTPUT ${mods}
    COMMAND ${_kv_flang_compiler_${rel}} -fsyntax-only -module-dir ${dir} ${_kv_flang_sources}
    DEPENDS ${_kv_flang_sources}
    COMMENT "Compiling the modules kavmor_port and kavmor_posix with Flang ${rel}")
  add_custom_target(kavmor_flang_modules_${rel} ALL DEPENDS ${mods})
  install(FILES ${mods} DESTINATION ${CMAKE_INSTALL_LIBDIR}/fortran/flang-${rel}
          COMPONENT flang-development)
  list(APPEND KAVMOR_FLANG_MODULE_FOLDERS flang-${rel})
endforeach()
# The sources too, for a Flang release that was not at hand: compiled with
# -fsyntax-only -module-dir DIR, they give that release's module files.
install(FILES ${_kv_flang_sources} DESTINATION ${CMAKE_INSTALL_DATADIR}/kavmor/fortran/flang
        COMPONENT flang-development)

# ---- installation
set_target_properties(kavmor_flang PROPERTIES EXPORT_NAME kavmor_flang)
# Components of their own ("flang-runtime", "flang-development") and an
# export file of their own, so the flavour can be installed, or packaged,
# apart from the gfortran one.
install(TARGETS kavmor_flang kavmor_flang_rt EXPORT kavmorFlangTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT flang-runtime
                NAMELINK_COMPONENT flang-development
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT kavmorFlangTargets NAMESPACE kavmor:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/kavmor
        COMPONENT flang-development)
# A pkg-config file per release; kavmor-flang.pc requires the one of the
# release named by its variable flang_release, the newest by default.
foreach(rel ${KAVMOR_FLANG_RELEASES})
  set(KAVMOR_FLANG_PC_RELEASE ${rel})
  configure_file(cmake/kavmor-flang-release.pc.in ${PROJECT_BINARY_DIR}/kavmor-flang-${rel}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/kavmor-flang-${rel}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
          COMPONENT flang-development)
endforeach()
configure_file(cmake/kavmor-flang.pc.in ${PROJECT_BINARY_DIR}/kavmor-flang.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kavmor-flang.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT flang-development)
