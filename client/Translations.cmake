# Id-based translations, one .ts per language, compiled to .qm and embedded under qrc:/i18n/.
set(ZELBAR_LANGUAGE_CODES en ja ko de zh_Hans zh_Hant hi es fr ar ru pt bn id it th tr vi)
set(ZELBAR_TS_FILES "")
foreach(code IN LISTS ZELBAR_LANGUAGE_CODES)
  list(APPEND ZELBAR_TS_FILES "${CMAKE_CURRENT_SOURCE_DIR}/i18n/zelbar_${code}.ts")
endforeach()
set_source_files_properties(${ZELBAR_TS_FILES} PROPERTIES OUTPUT_LOCATION
                            "${CMAKE_CURRENT_BINARY_DIR}/i18n")
qt_add_lrelease(zelbar_client_lib
  TS_FILES ${ZELBAR_TS_FILES}
  OPTIONS -idbased -silent
  QM_FILES_OUTPUT_VARIABLE ZELBAR_QM_FILES)
qt_add_resources(zelbar_client_lib zelbar_translations
  PREFIX "/i18n"
  BASE "${CMAKE_CURRENT_BINARY_DIR}/i18n"
  FILES ${ZELBAR_QM_FILES})
