# The sign-in browser is the only part of the window that may use
# QtWebEngine: it is large, starts its own processes and needs its own
# sandbox settings, so nothing else should pull it in by accident.

set(LUMVANE_WEBENGINE_PATTERN "^Qt6?::WebEngine")

# Fails the configure step when a GUI target other than the sign-in window's
# links a QtWebEngine module.
function(lumvane_forbid_webengine_links target)
  lumvane_forbid_links(${target} "${LUMVANE_WEBENGINE_PATTERN}"
    "only the sign-in window (src/gui/login) may use QtWebEngine")
endfunction()

# Fails the configure step when a source under `dir`, outside its login/
# folder, includes a QtWebEngine header.
function(lumvane_forbid_webengine_includes dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.h" "${dir}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${dir}" "${source}")
    if(relative MATCHES "^login/")
      continue()
    endif()
    file(STRINGS "${source}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](QtWebEngine|QWebEngine)")
    if(hits)
      list(GET hits 0 first)
      message(FATAL_ERROR "${source} includes QtWebEngine (${first}): "
        "only the sign-in window (src/gui/login) may use QtWebEngine")
    endif()
  endforeach()
endfunction()
