# What a Linux desktop looks for: the menu entry, its icon and the software-centre metainfo.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tovan.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tovan.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/io.github.tovan.Tovan.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
