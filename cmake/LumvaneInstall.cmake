# What `cmake --install` puts in place: the two programs in bin/, and for
# the window its desktop entry, hicolor icons and AppStream metadata under
# share/, where Linux desktops look for them.
include(GNUInstallDirs)

install(TARGETS lumvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(LUMVANE_BUILD_GUI)
  install(TARGETS lumvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/net.lumvane.Lumvane.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/net.lumvane.Lumvane.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${LUMVANE_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
endif()
