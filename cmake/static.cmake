# SPDX-License-Identifier: MIT
# Static archives libkavmor.a and libkavmor_rt.a (and the Flang flavour's
# libkavmor_flang.a and libkavmor_flang_rt.a), made from the very objects of
# the shared libraries.  Each archive holds one relocatable object: the
# objects are joined with `ld -r` and every hidden symbol is made local, so
# the library's internal helpers can never meet a program's symbols of the
# same name, and a program that defines one of the exported names itself
# gets the linker's "multiple definition" error instead of silently taking
# over the library's own calls.
# kavmor_static_archive(NAME ARCHIVE TARGETS... [OBJECTS files...]
#                       [SCRIPT linker-script] [WEAK symbols...] [COMPONENT c])
#   TARGETS  the targets whose objects it holds (the library's objects are
#            compiled once, in an object library)
#   OBJECTS  further object files (those that custom commands compile)
#   SCRIPT   symbol assignments (second names) applied while joining
#   WEAK     exported names that another run-time in the same program may
#            define as well: the program's definition is then taken
#   COMPONENT  the install component, "development" by default
# --force-group-allocation: the inline functions that an unoptimised build
# leaves out of line come in section groups, which a program's final link
# would merge with another archive's copy and drop, leaving this object's
# now-local references to them dangling; resolved here, they are ordinary
# sections of the one object.
execute_process(COMMAND ${CMAKE_LINKER} --help OUTPUT_VARIABLE _kv_ld_help ERROR_QUIET)
set(_kv_ld_groups "")
if(_kv_ld_help MATCHES "--force-group-allocation")
  set(_kv_ld_groups --force-group-allocation)
endif()
function(kavmor_static_archive name archive)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SCRIPT;COMPONENT" "OBJECTS;WEAK")
  set(joined ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}_static.o)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${archive})
  set(objects "")
  foreach(t ${arg_UNPARSED_ARGUMENTS})
    list(APPEND objects "$<TARGET_OBJECTS:${t}>")
  endforeach()
  list(APPEND objects ${arg_OBJECTS})
  set(weak "")
  foreach(s ${arg_WEAK})
    list(APPEND weak --weaken-symbol=${s})
  endforeach()
  if(NOT arg_COMPONENT)
    set(arg_COMPONENT development)
  endif()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_LINKER} -r ${_kv_ld_groups} -o ${joined} ${objects} ${arg_SCRIPT}
    COMMAND ${CMAKE_OBJCOPY} --localize-hidden ${weak} ${joined}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${out}
    COMMAND ${CMAKE_AR} qc ${out} ${joined}
    COMMAND ${CMAKE_RANLIB} ${out}
    DEPENDS ${arg_UNPARSED_ARGUMENTS} ${objects} ${arg_SCRIPT}
    COMMAND_EXPAND_LISTS
    COMMENT "Joining the objects of ${name} into ${archive}")
  add_custom_target(${name}_static ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${arg_COMPONENT})
endfunction()

kavmor_static_archive(kavmor libkavmor.a kavmor_objects)
kavmor_static_archive(kavmor_rt libkavmor_rt.a kavmor_rt_objects kavmor_rt)
