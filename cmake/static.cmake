# Static archives libkavmor.a and libkavmor_rt.a, made from the very objects
# of the shared libraries.  Each archive holds one relocatable object: the
# objects are joined with `ld -r` and every hidden symbol is made local, so
# the library's internal helpers can never meet a program's symbols of the
# same name, and a program that defines one of the exported names itself
# gets the linker's "multiple definition" error instead of silently taking
# over the library's own calls.
# name: the archive's stem; the other arguments: the targets whose objects
# it holds (the library's objects are compiled once, in an object library).
function(kavmor_static_archive name archive)
  set(joined ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}_static.o)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${archive})
  set(objects "")
  foreach(t ${ARGN})
    list(APPEND objects "$<TARGET_OBJECTS:${t}>")
  endforeach()
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_LINKER} -r -o ${joined} ${objects}
    COMMAND ${CMAKE_OBJCOPY} --localize-hidden ${joined}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${out}
    COMMAND ${CMAKE_AR} qc ${out} ${joined}
    COMMAND ${CMAKE_RANLIB} ${out}
    DEPENDS ${ARGN} ${objects}
    COMMAND_EXPAND_LISTS
    COMMENT "Joining the objects of ${name} into ${archive}")
  add_custom_target(${name}_static ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
endfunction()

kavmor_static_archive(kavmor libkavmor.a kavmor_objects kavmor_modules)
kavmor_static_archive(kavmor_rt libkavmor_rt.a kavmor_rt_objects kavmor_rt)
