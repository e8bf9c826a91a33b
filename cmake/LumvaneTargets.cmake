# Shared compile settings and the guard that keeps the core free of GUI modules.

function(lumvane_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  target_compile_definitions(${target} PRIVATE
    QT_NO_KEYWORDS
    QT_USE_QSTRINGBUILDER)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# Sets `out_var` to everything `target` links, directly or through other
# targets, as written in the link lists.
function(lumvane_linked_items target out_var)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(TARGET ${current})
      get_target_property(aliased ${current} ALIASED_TARGET)
      if(aliased)
        list(APPEND pending ${aliased})
      endif()
      get_target_property(libs ${current} LINK_LIBRARIES)
      get_target_property(ilibs ${current} INTERFACE_LINK_LIBRARIES)
      foreach(lib IN LISTS libs ilibs)
        if(lib AND NOT lib MATCHES "NOTFOUND$")
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
          list(APPEND pending ${lib})
        endif()
      endforeach()
    endif()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

# Fails the configure step when `target` reaches, through any of its link
# dependencies, a target whose name matches `pattern`; `why` ends the message.
function(lumvane_forbid_links target pattern why)
  lumvane_linked_items(${target} linked)
  foreach(item IN LISTS linked)
    if(item MATCHES "${pattern}")
      message(FATAL_ERROR "${target} must not link ${item}: ${why}")
    endif()
  endforeach()
endfunction()

# The core's folders, lowest first. A folder may include headers of its own
# folder, of folders on lower levels and of the platform layer below the
# core; folders on one level do not include each other, and nothing in the
# core includes a front end or the sample site.
set(LUMVANE_CORE_LAYERS
  "text"
  "settings"
  "web"
  "table"
  "app"
  "catalogue download"
  "context")

# Fails the configure step when a source file under `core_dir` includes a
# core header against the order of LUMVANE_CORE_LAYERS, naming the file, the
# include and the rule.
function(lumvane_check_core_layers core_dir)
  set(level 0)
  set(folders "")
  foreach(layer IN LISTS LUMVANE_CORE_LAYERS)
    string(REPLACE " " ";" members "${layer}")
    foreach(folder IN LISTS members)
      set(level_of_${folder} ${level})
      list(APPEND folders ${folder})
    endforeach()
    math(EXPR level "${level} + 1")
  endforeach()

  list(JOIN LUMVANE_CORE_LAYERS " < " order)
  file(GLOB_RECURSE sources RELATIVE ${core_dir} CONFIGURE_DEPENDS ${core_dir}/*.h ${core_dir}/*.cpp)
  # A changed source configures again (well under a second), so a wrong
  # include stops the very next build.
  list(TRANSFORM sources PREPEND ${core_dir}/ OUTPUT_VARIABLE paths)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${paths})
  foreach(source IN LISTS sources)
    string(REGEX MATCH "^[^/]+" own "${source}")
    if(NOT own IN_LIST folders)
      message(FATAL_ERROR "${core_dir}/${source}: the folder \"${own}\" has no place in LUMVANE_CORE_LAYERS")
    endif()
    file(STRINGS ${core_dir}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+" used "${header}")
      if(used STREQUAL own OR used STREQUAL "platform")
        continue()
      endif()
      if(NOT used IN_LIST folders)
        message(FATAL_ERROR
          "${core_dir}/${source} includes \"${header}\": the core includes only its own folders and platform/")
      endif()
      if(NOT level_of_${used} LESS level_of_${own})
        message(FATAL_ERROR
          "${core_dir}/${source} includes \"${header}\": ${own}/ may include only folders below it "
          "in the core's order (${order})")
      endif()
    endforeach()
  endforeach()
endfunction()

# Fails the configure step when `target` reaches QtGui or QtWidgets through
# any of its link dependencies.
function(lumvane_forbid_gui target)
  lumvane_forbid_links(${target} "^Qt6?::(Gui|Widgets|OpenGL|WebEngine)" "the core stays GUI-free")
endfunction()
