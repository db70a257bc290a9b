# cmake --install build --prefix P: P/bin/kivohost, the module and the
# shared libraries both need in P/lib, the default settings in P/share/kivo.
# Each finds the others relative to itself, so the prefix may be moved.
set_target_properties(kivohost PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
install(TARGETS kivohost RUNTIME DESTINATION bin)
foreach(bibliothek ustva_2014 kivoprint2 kivoprint2pdf kivo_plugin2_standin kivo_plugin2_iface)
  get_target_property(art ${bibliothek} TYPE)
  if(art STREQUAL "SHARED_LIBRARY" OR art STREQUAL "MODULE_LIBRARY")
    set_target_properties(${bibliothek} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${bibliothek} LIBRARY DESTINATION lib)
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/host/kivohost/standard.einstellungen DESTINATION share/kivo)
