# What each library of the project links, its own libraries and everything
# those hand on, as the linker gets them; written once every target is known.
# tests/app/targetlayering_test.cpp reads it: a model links no widgets.
set(VOLARO_LINK_CLOSURES_FILE ${PROJECT_BINARY_DIR}/link-closures.txt)

function(volaro_link_closure target out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  if(NOT queue)
    set(queue "")
  endif()
  set(closure "")
  while(queue)
    list(POP_FRONT queue item)
    # A private library of a static library is still linked by its users;
    # Qt names some of its own only if they exist.
    string(REGEX REPLACE "^\\$<(LINK_ONLY|TARGET_NAME_IF_EXISTS):(.*)>$" "\\2" item "${item}")
    # Marks of the directory a link was named in, not libraries.
    if(item STREQUAL "" OR item MATCHES "^::@")
      continue()
    endif()
    if(TARGET ${item})
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        set(item ${aliased})
      endif()
    endif()
    if(item IN_LIST closure)
      continue()
    endif()
    list(APPEND closure ${item})
    if(TARGET ${item})
      get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
      if(next)
        list(APPEND queue ${next})
      endif()
    endif()
  endwhile()
  set(${out} "${closure}" PARENT_SCOPE)
endfunction()

# One line a library: its name, a colon, what it links, separated by spaces.
function(volaro_write_link_closures)
  get_property(libraries GLOBAL PROPERTY VOLARO_LIBRARIES)
  set(text "")
  foreach(library IN LISTS libraries)
    volaro_link_closure(${library} closure)
    list(JOIN closure " " closure)
    string(APPEND text "${library}: ${closure}\n")
  endforeach()
  file(WRITE ${VOLARO_LINK_CLOSURES_FILE} "${text}")
endfunction()

cmake_language(DEFER CALL volaro_write_link_closures)
