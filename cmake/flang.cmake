# The LLVM Flang flavour.  The library's objects are the gfortran flavour's;
# they are linked a second time, to a layer whose unit and argument bridge
# works on Flang's own units and command line (runtime/flang/):
#   libkavmor_flang.so.5 + libkavmor_flang_rt.so.5 (file names of their own,
#   so that neither flavour can load the other's layer),
#   the modules compiled by Flang, installed in include/flang-<major>/,
#   kavmor-flang.pc, and the targets kavmor::kavmor_flang(_rt).
# The Flang parts are compiled by custom commands: the project's Fortran
# compiler is gfortran.
find_program(KAVMOR_FLANG_COMPILER NAMES flang-new-19 flang-new flang
             DOC "LLVM Flang compiler for the Flang flavour")
set(_kv_flang_default OFF)
# A cross build leaves it out too: flang-new-19 compiles for the build machine.
if(KAVMOR_FLANG_COMPILER AND NOT KAVMOR_SANITIZE AND NOT CMAKE_CROSSCOMPILING)
  set(_kv_flang_default ON)
endif()
# The sanitizer build leaves the flavour out: Flang programs do not carry
# the sanitizer run-time that the instrumented objects need.
option(KAVMOR_FLANG "Build the LLVM Flang flavour" ${_kv_flang_default})
if(NOT KAVMOR_FLANG)
  return()
endif()
if(NOT KAVMOR_FLANG_COMPILER)
  message(FATAL_ERROR "KAVMOR_FLANG is ON but no flang-new compiler was found")
endif()

execute_process(COMMAND ${KAVMOR_FLANG_COMPILER} --version OUTPUT_VARIABLE _kv_flang_version
                ERROR_QUIET)
if(NOT _kv_flang_version MATCHES "version ([0-9]+)\\.")
  message(FATAL_ERROR "cannot read the release of ${KAVMOR_FLANG_COMPILER}")
endif()
set(KAVMOR_FLANG_MAJOR ${CMAKE_MATCH_1})
# Module files are only read by the release that wrote them.
set(KAVMOR_FLANG_MODULE_FOLDER flang-${KAVMOR_FLANG_MAJOR})
message(STATUS "Flang flavour: ${KAVMOR_FLANG_COMPILER} (release ${KAVMOR_FLANG_MAJOR})")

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
file(GLOB _kv_flang_bridge_cxx CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/runtime/flang/*.cpp)
add_library(kavmor_flang_rt SHARED $<TARGET_OBJECTS:kavmor_rt_objects> ${_kv_flang_bridge_cxx}
            ${_kv_flang_bridge_objects})
target_compile_options(kavmor_flang_rt PRIVATE ${KAVMOR_CXX_FLAGS})
target_include_directories(kavmor_flang_rt PRIVATE ${PROJECT_SOURCE_DIR}/src)
# The bridge's calls into Flang's run-time stay undefined here: they bind to
# the run-time that Flang links into the program, whose units they serve.
# The version node makes a library linked to this layer refuse any other.
set_target_properties(kavmor_flang_rt PROPERTIES LINKER_LANGUAGE CXX
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  LINK_FLAGS "-Wl,--version-script=${PROJECT_SOURCE_DIR}/runtime/flang/layer.map"
  LINK_DEPENDS ${PROJECT_SOURCE_DIR}/runtime/flang/layer.map)

# ---- the library: the same objects, the second names of the catalogue
add_library(kavmor_flang SHARED $<TARGET_OBJECTS:kavmor_objects>)
add_dependencies(kavmor_flang kavmor_interface)
target_include_directories(kavmor_flang PUBLIC $<BUILD_INTERFACE:${KAVMOR_GEN}/include>
                                               $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_link_libraries(kavmor_flang PUBLIC kavmor_flang_rt PRIVATE m Threads::Threads ${CMAKE_DL_LIBS})
set(_kv_aliases ${KAVMOR_GEN}/flang/exports/aliases.ld)
set_target_properties(kavmor_flang PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  LINK_DEPENDS ${_kv_aliases}
  LINK_FLAGS "-Wl,--no-undefined -Wl,-z,defs -Wl,-Bsymbolic-functions ${_kv_aliases}")
if(KAVMOR_RPATH)
  set_target_properties(kavmor_flang PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

# ---- the modules, compiled by Flang
set(_kv_flang_mods ${KAVMOR_GEN}/flang/modules/kavmor_port.mod ${KAVMOR_GEN}/flang/modules/kavmor_posix.mod)
add_custom_command(
  OUTPUT ${_kv_flang_mods}
  COMMAND ${KAVMOR_FLANG_COMPILER} -fsyntax-only -module-dir ${KAVMOR_GEN}/flang/modules
          ${KAVMOR_GEN}/flang/fortran/kavmor_port.f90 ${KAVMOR_GEN}/flang/fortran/kavmor_posix.f90
  DEPENDS ${KAVMOR_GEN}/flang/fortran/kavmor_port.f90 ${KAVMOR_GEN}/flang/fortran/kavmor_posix.f90
  COMMENT "Compiling the Flang modules kavmor_port and kavmor_posix")
add_custom_target(kavmor_flang_modules ALL DEPENDS ${_kv_flang_mods})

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
install(FILES ${_kv_flang_mods} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${KAVMOR_FLANG_MODULE_FOLDER}
        COMPONENT flang-development)
configure_file(cmake/kavmor-flang.pc.in ${PROJECT_BINARY_DIR}/kavmor-flang.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kavmor-flang.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT flang-development)
